#include "Scripts/Map/LocationRequester.h"

#include "device/LocationService.h"
#include "device/PermissionNames.h"

namespace game {

void LocationRequester::Start() {
  engine::Log::Info("[location] start");
  AndroidPermisionChecker::onPermissionResult().Add(this, &LocationRequester::OnPermissionResult);
  StartLocationRequest();
}

void LocationRequester::OnDestroy() {
  AndroidPermisionChecker::onPermissionResult().Remove(this, &LocationRequester::OnPermissionResult);
}

void LocationRequester::StartLocationRequest() {
  if (AndroidPermisionChecker::IsPermissionAuthorized(device::permission::kFineLocation)) {
    engine::Log::Info("[location] Got Access");
    StartCoroutine(AccessRoutine());
    return;
  }
  engine::Log::Info("[location] Didnt Get Permission");
  AndroidPermisionChecker::AskForPermission(device::permission::kFineLocation);
}

void LocationRequester::OnPermissionResult(const std::string& permission,
                                           AndroidPermisionChecker::PermissionStatus status) {
  if (permission != device::permission::kFineLocation) return;
  switch (status) {
    case AndroidPermisionChecker::PermissionStatus::Enabled:
      StartCoroutine(AccessRoutine());
      return;
    case AndroidPermisionChecker::PermissionStatus::Denied:
      engine::Log::Info("[location] Denied Asking 1 more time");
      return;
    case AndroidPermisionChecker::PermissionStatus::DeniedNotRepeat:
      engine::Log::Info("[location] Denied DONT TRY AGAIN again?");
      return;
  }
}

engine::Routine LocationRequester::AccessRoutine() {
  device::LocationService::Start();
  int waits = START_WAITS;
  while (device::LocationService::status() == device::LocationServiceStatus::Initializing && waits > 0) {
    engine::Log::Info("[location] location initialising");
    --waits;
    co_await engine::WaitForSecondsRealtime{1.0};
  }
  if (device::LocationService::status() == device::LocationServiceStatus::Failed || waits == 0) {
    engine::Log::Warning("[location] location service failed");
    co_return;
  }
  engine::Log::Info("[location] Done loading up");
  device::LocationService::Stop();
}

}  // namespace game
