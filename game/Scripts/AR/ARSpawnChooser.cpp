/*
 * Finds the beacon behind a tap and then settles every beacon in the list in one pass.
 * TrySetSpawnPoint casts a ray from the main camera, resolves the hit to a beacon and hands it to
 * TurnOffSpawnPointVisual before reporting it as chosen. A missing list or an empty entry is
 * logged and shown as a pop-up, and an empty entry does not stop the pass.
 */
#include "Scripts/AR/ARSpawnChooser.h"

#include <string>

#include "Scripts/UI/Screens/ScreenManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "physics/Physics.h"

namespace game {

bool ARSpawnChooser::TrySetSpawnPoint(const input::Finger& tap, const std::vector<engine::Ref<ARSpawnPoint>>& spawnPoints,
                                      engine::Ref<ARSpawnPoint>& chosen) {
  chosen = {};
  const auto camera = engine::Camera::main();
  if (!camera) return false;
  const auto hit = physics::Physics::Raycast(camera->ScreenPointToRay(tap.screenPosition), physics::kInfinity, _interactLayer);
  if (!hit || !hit->gameObject) return false;
  // The tap collider sits on a child object, so the beacon component is looked for on its direct
  // parent and no higher.
  const auto parent = hit->gameObject->parent();
  const auto beacon = parent ? parent->GetComponent<ARSpawnPoint>() : engine::Ref<ARSpawnPoint>{};
  if (!beacon) return false;
  TurnOffSpawnPointVisual(beacon, &spawnPoints);
  chosen = beacon;
  return true;
}

void ARSpawnChooser::TurnOffSpawnPointVisual(const engine::Ref<ARSpawnPoint>& chosen,
                                             const std::vector<engine::Ref<ARSpawnPoint>>* spawnPoints) {
  engine::Log::Info("[ARSpawnChooser] Trying to turn off");
  if (!spawnPoints) {
    ReportFault("Fatal error 1! Spawn points are null!");
    return;
  }
  // Opening happens inside this loop, so a chosen beacon that is absent from the list stays
  // closed.
  for (const auto& point : *spawnPoints) {
    if (!point) {
      ReportFault("Fatal error 2! Spawn point is null!");
      continue;
    }
    if (point != chosen) {
      point->TurnOffSpawn();
      continue;
    }
    point->FacePortalsToPlayer();
    point->SetBeaconActive();
    point->SetTriggerArea(true);
  }
}

// The player sees the ordinary failure text; the details are for the log.
void ARSpawnChooser::ReportFault(const char* fault) {
  engine::Log::Error(std::string("[ARSpawnChooser] ") + fault);
  ScreenManager::Instance()->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, std::string(ERROR_TEXT), true, ERROR_TIME);
}

}  // namespace game
