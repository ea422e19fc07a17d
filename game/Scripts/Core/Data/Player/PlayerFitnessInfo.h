#pragma once
// The player's body measures, from which calories are estimated.
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct PlayerFitnessInfo {
  int Weight = 0;  // kilograms
  int Height = 0;  // centimetres

  PlayerFitnessInfo() = default;
  PlayerFitnessInfo(int weight, int height) : Weight(weight), Height(height) {}
};

void Members(auto& visit, RecordOf<PlayerFitnessInfo> auto& r) {
  visit("Weight", r.Weight);
  visit("Height", r.Height);
}
ORBITSNARE_JSON_RECORD(PlayerFitnessInfo)

}  // namespace game
