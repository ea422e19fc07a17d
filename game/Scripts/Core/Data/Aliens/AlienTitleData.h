#pragma once
// The alien kinds of the title data ("AlienData").
#include <optional>
#include <string_view>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienProperties.h"

namespace game {

struct AlienTitleData {
  std::optional<std::vector<AlienProperties>> Aliens;

  // The first kind with that friendly ID (exact comparison), or none.
  const AlienProperties* GetProperties(std::string_view friendlyId) const;
};

void Members(auto& visit, RecordOf<AlienTitleData> auto& r) {
  visit("Aliens", r.Aliens);
}
ORBITSNARE_JSON_RECORD(AlienTitleData)

}  // namespace game
