/*
 * Start and the permission answers both lead to AccessRoutine, the coroutine that hides the panel,
 * starts the location service and waits for it to leave its initialising state. Start subscribes
 * before it asks, so that an answer cannot arrive unheard. Refusals, and a service that does not
 * come up, show through SetupGeolocationUI, which sets panel, text and both buttons in one call.
 * AskForAccess only asks; what follows from a new request comes back through OnPermissionResult.
 */
#include "Scripts/Map/LocationRequester.h"

#include "device/LocationService.h"
#include "device/PermissionNames.h"
#include "engine/Application.h"

namespace game {

void LocationRequester::Start() {
  engine::Log::Info("[location] start");
  _callBack += AndroidPermisionChecker::onPermissionResult().Subscribe(this, &LocationRequester::OnPermissionResult);
  StartLocationRequest();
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

void LocationRequester::AskForAccess() {
  if (!AndroidPermisionChecker::IsPermissionAuthorized(device::permission::kFineLocation))
    AndroidPermisionChecker::AskForPermission(device::permission::kFineLocation);
}

void LocationRequester::QuitApplication() { engine::Application::Quit(); }

void LocationRequester::SetupGeolocationUI(bool isDisplayed, const std::string& displayText, bool reqAccess,
                                           bool quitApp) {
  // Each reference is optional: an unset one is skipped and the others still follow the arguments.
  if (innerUI) innerUI->SetActive(isDisplayed);
  if (statusText) statusText->SetText(displayText);
  if (requestAccessButton) requestAccessButton->gameObject().SetActive(reqAccess);
  if (quitApplicationButton) quitApplicationButton->gameObject().SetActive(quitApp);
}

void LocationRequester::OnPermissionResult(const std::string& permission,
                                           AndroidPermisionChecker::PermissionStatus status) {
  // An answer can concern another permission; without this test, granting that one would start the
  // location service.
  if (permission != device::permission::kFineLocation) return;
  switch (status) {
    case AndroidPermisionChecker::PermissionStatus::Enabled:
      return OnAccessGranted(permission);
    case AndroidPermisionChecker::PermissionStatus::Denied:
      return OnDenied(permission);
    case AndroidPermisionChecker::PermissionStatus::DeniedNotRepeat:
      return OnDeniedDontAskAgain(permission);
  }
}

void LocationRequester::OnDenied(const std::string&) {
  engine::Log::Info("[location] Denied Asking 1 more time");
  SetupGeolocationUI(true, TEXT_DENIED, true, false);
}

void LocationRequester::OnDeniedDontAskAgain(const std::string&) {
  engine::Log::Info("[location] Denied DONT TRY AGAIN again?");
  // The permission is read again here, so the panel stays away if it is granted by the time this
  // answer is handled.
  if (!AndroidPermisionChecker::IsPermissionAuthorized(device::permission::kFineLocation))
    SetupGeolocationUI(true, TEXT_DENIED_FOR_GOOD, false, true);
}

void LocationRequester::OnAccessGranted(const std::string&) { StartCoroutine(AccessRoutine()); }

engine::Routine LocationRequester::AccessRoutine() {
  SetupGeolocationUI(false, "", false, false);
  device::LocationService::Start();
  // Bounds the loop below: with 20 waits of one second, a service that stays in its initialising
  // state is given up after about 20 seconds, while a failure ends the loop at the next look.
  int waits = START_WAITS;
  while (device::LocationService::status() == device::LocationServiceStatus::Initializing && waits > 0) {
    engine::Log::Info("[location] location initialising");
    --waits;
    co_await engine::WaitForSecondsRealtime{1.0};
  }
  if (device::LocationService::status() == device::LocationServiceStatus::Failed || waits == 0) {
    engine::Log::Warning("[location] location service failed");
    SetupGeolocationUI(true, TEXT_SERVICE_FAILED, false, false);
    co_return;
  }
  engine::Log::Info("[location] Done loading up");
  device::LocationService::Stop();
}

}  // namespace game
