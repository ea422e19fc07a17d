#include "Scripts/Core/Data/Hubs/HubData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <chrono>
#include <utility>

#include "engine/Engine.h"

namespace game {

namespace {
// The run's clock when there is a run; the stand-in backend may make records outside one.
engine::UtcTime CurrentUtcTime() {
  if (engine::Engine::HasCurrent()) return engine::Time::UtcNow();
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}
}  // namespace

HubData::HubData() : HubData(std::string()) {}

HubData::HubData(std::string uniqueId, std::optional<int> healthRoomExp, std::optional<int> jailRoomExp,
                 std::optional<int> taskRoomExp, std::optional<int> numTierOneAlien, std::optional<int> numTierTwoAlien,
                 std::optional<int> numTierThreeAlien)
    : UniqueId(std::move(uniqueId)),
      SinceLastClear(CurrentUtcTime()),
      HealthRoomExp(healthRoomExp.value_or(0)),
      JailRoomExp(jailRoomExp.value_or(0)),
      TaskRoomExp(taskRoomExp.value_or(0)),
      NumTierOneAlien(numTierOneAlien.value_or(0)),
      NumTierTwoAlien(numTierTwoAlien.value_or(0)),
      NumTierThreeAlien(numTierThreeAlien.value_or(0)) {}

ORBITSNARE_JSON_RECORD_CODEC(HubData)

}  // namespace game
