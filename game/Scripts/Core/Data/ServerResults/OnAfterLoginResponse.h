#pragma once
// The answer of "OnAfterLogin": the player's read-only data, each value itself a JSON text, and the
// newer released version of the game when there is one (present, even empty, means there is).
#include <map>
#include <optional>
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct OnAfterLoginResponse {
  std::optional<std::map<std::string, std::string>> ReadOnlyData;  // read-only key -> JSON text
  std::optional<std::string> UpdatedReleaseVersion;
};

void Members(auto& visit, RecordOf<OnAfterLoginResponse> auto& r) {
  visit("ReadOnlyData", r.ReadOnlyData);
  visit("UpdatedReleaseVersion", r.UpdatedReleaseVersion);
}
ORBITSNARE_JSON_RECORD(OnAfterLoginResponse)

}  // namespace game
