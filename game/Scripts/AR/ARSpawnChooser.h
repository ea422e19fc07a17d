#pragma once
// Turns the tapped beacon into the chosen one and turns the others off.
#include <vector>

#include "Scripts/AR/ARSpawnPoint.h"
#include "engine/Component.h"
#include "input/Finger.h"
#include "physics/LayerMask.h"

namespace game {

class ARSpawnChooser : public engine::Component {
 public:
  static constexpr const char* ERROR_TEXT = "Something went wrong.";
  static constexpr float ERROR_TIME = 5.0f;

  // Designer-set: the layers of the beacons' tap colliders.
  physics::LayerMask _interactLayer = 0;

  // The beacon under the tap, through a ray from the main camera; chosen stays empty otherwise.
  bool TrySetSpawnPoint(const input::Finger& tap, const std::vector<engine::Ref<ARSpawnPoint>>& spawnPoints,
                        engine::Ref<ARSpawnPoint>& chosen);
  // Opens the chosen beacon and turns every other off.
  void TurnOffSpawnPointVisual(const engine::Ref<ARSpawnPoint>& chosen,
                               const std::vector<engine::Ref<ARSpawnPoint>>* spawnPoints);

 private:
  static void ReportFault(const char* fault);
};

}  // namespace game
