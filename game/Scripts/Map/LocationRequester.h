#pragma once
// The map's location gate: asks for fine location when it is not granted and, once it is, starts
// the phone's location service to see that it comes up, then stops it again (the map's location
// check starts it for good). Its panel says what is wrong: a refusal asks again, a refusal for
// good sends the player to the phone's settings (or out of the game), a service that will not
// start asks for a restart.
#include <string>

#include "Scripts/Manager/AndroidPermisionChecker.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

class LocationRequester : public engine::Component {
 public:
  static constexpr int START_WAITS = 20;  // one-second waits for a starting service
  static constexpr const char* TEXT_DENIED = "You cannot run this application if you do not grant Geolocation access";
  static constexpr const char* TEXT_DENIED_FOR_GOOD =
      "You have not allowed Geo location\n\nPlease go to your settings and grant permissions there and reload the app";
  static constexpr const char* TEXT_SERVICE_FAILED = "Location Services failed to load\n\n please reload the application.";

  // Designer-set: the gate's panel, its text and its two buttons.
  engine::Ref<engine::GameObject> innerUI;
  engine::Ref<ui::Text> statusText;
  engine::Ref<ui::Button> requestAccessButton;
  engine::Ref<ui::Button> quitApplicationButton;

  void StartLocationRequest();
  // The request button: asks again while the permission is not granted.
  void AskForAccess();
  // The quit button.
  void QuitApplication();
  void SetupGeolocationUI(bool isDisplayed, const std::string& displayText, bool reqAccess, bool quitApp);

  void OnDenied(const std::string& permission);
  void OnDeniedDontAskAgain(const std::string& permission);
  void OnAccessGranted(const std::string& permission);

 protected:
  void Start() override;

 private:
  void OnPermissionResult(const std::string& permission, AndroidPermisionChecker::PermissionStatus status);
  engine::Routine AccessRoutine();

  engine::Connections _callBack;  // the permission answers, for the component's life
};

}  // namespace game
