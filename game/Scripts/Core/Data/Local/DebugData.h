#pragma once
// Device identifiers kept for developers, by platform. Nothing in the running game reads it.
#include <map>
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct DebugData {
  std::map<std::string, std::string> AndroidDeviceIdDictionary;
  std::map<std::string, std::string> IosDeviceIdDictionary;
  std::map<std::string, std::string> CustomDeviceIdDictionary;
};

void Members(auto& visit, RecordOf<DebugData> auto& r) {
  visit("AndroidDeviceIdDictionary", r.AndroidDeviceIdDictionary);
  visit("IosDeviceIdDictionary", r.IosDeviceIdDictionary);
  visit("CustomDeviceIdDictionary", r.CustomDeviceIdDictionary);
}
ORBITSNARE_JSON_RECORD(DebugData)

}  // namespace game
