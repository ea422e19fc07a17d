#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace game {

int GetFirstRecordID(const PlayerInventoryInstances& instances, const std::string& friendlyId) {
  const bool blank = std::all_of(friendlyId.begin(), friendlyId.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    engine::Log::Error("[Inventory Instance] the friendly ID is emtpy");
    return 0;
  }
  const auto* record = instances.GetItemRecord(friendlyId);
  if (!record) {
    engine::Log::Error("[Inventory Instance] Couldnt Get any ItemRecord from with ID " + friendlyId);
    return 0;
  }
  if (!record->Instances || record->Instances->empty()) {
    const char* failure = record->Instances ? "the instance list is empty" : "the instance list is missing";
    engine::Log::Error(std::string("[Inventory Instance] Exception happened: ") + failure);
    return 0;
  }
  const auto& first = record->Instances->front();
  if (!first) {
    engine::Log::Error("[Inventory Instance] there were not item instances for ID " + friendlyId);
    return 0;
  }
  engine::Log::Info("[Inventory Instance] Got FirstRecord Instance ID for " + friendlyId + " (" +
                    std::to_string(first->InstanceID) + ")");
  return first->InstanceID;
}

}  // namespace game
