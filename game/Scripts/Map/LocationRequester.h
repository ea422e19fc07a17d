#pragma once
// The map's location gate: asks for fine location when it is not granted and, once it is, starts
// the phone's location service to see that it comes up, then stops it again; the map's location
// check starts it for good. The gate's panel (its texts and buttons) comes with the map's
// surroundings; until then its outcomes are only logged.
#include "Scripts/Manager/AndroidPermisionChecker.h"
#include "engine/All.h"

namespace game {

class LocationRequester : public engine::Component {
 public:
  static constexpr int START_WAITS = 20;  // one-second waits for a starting service

  void StartLocationRequest();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPermissionResult(const std::string& permission, AndroidPermisionChecker::PermissionStatus status);
  engine::Routine AccessRoutine();
};

}  // namespace game
