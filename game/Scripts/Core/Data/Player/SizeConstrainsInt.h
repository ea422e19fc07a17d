#pragma once
// A minimum-and-maximum pair, shared by the inventory records and the invasion set-up.
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct SizeConstrainsInt {
  int Min = 0;
  int Max = 0;

  SizeConstrainsInt() = default;
  SizeConstrainsInt(int min, int max) : Min(min), Max(max) {}
};

void Members(auto& visit, RecordOf<SizeConstrainsInt> auto& r) {
  visit("Min", r.Min);
  visit("Max", r.Max);
}
ORBITSNARE_JSON_RECORD(SizeConstrainsInt)

}  // namespace game
