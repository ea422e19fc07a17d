#pragma once
// The menu scene's controller: the early-access screen, the automatic login, the start buttons
// that open the login and sign-up screens, and once all the player's data is in, the screens the
// player must pass (name, fitness consent, location) before the map is loaded.
//
// Every login of the menu (automatic, by e-mail, or a registration) is one attempt. It ends when
// all the player's data is in, when any step of the backend's login chain fails, or when neither
// has happened after LOGIN_TIMEOUT_SECONDS; the answers of an ended attempt are dropped, so a late
// answer cannot undo what the player did since.
#include <functional>
#include <string>

#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Extentions/StatusText.h"
#include "engine/All.h"
#include "ui/Button.h"

namespace game {

class CredentialsMenuScreen;
class FitnessDataScreenController;
class GeoLocationScreenController;
class NewPlayerNameScreenController;

class MainMenuController : public engine::Component {
 public:
  static constexpr const char* LOG_IN_WITH_DEVICE_ID_TEXT = "Logging in automatically";
  static constexpr const char* LOG_IN_SUCCESS_TEXT = "Login Successful!";
  // Between the backend taking the credentials and the last of the player's data coming in.
  static constexpr const char* LOADING_PLAYER_DATA_TEXT = "Loading player data...";
  static constexpr const char* SOMETHING_WENT_WRONG_TEXT = "Something went wrong.";
  // Unscaled seconds a login may take, the whole download included.
  static constexpr float LOGIN_TIMEOUT_SECONDS = 30.0f;
  static constexpr const char* LOGIN_TIMEOUT_MESSAGE = "Login timed out before all player data came in";

  // Designer-set.
  engine::Ref<engine::GameObject> _earlyAccessScreen;
  engine::Ref<CredentialsMenuScreen> _loginScreen;
  engine::Ref<CredentialsMenuScreen> _signupScreen;
  engine::Ref<FitnessDataScreenController> _fitnessScreen;
  engine::Ref<GeoLocationScreenController> _geolocationScreen;
  engine::Ref<NewPlayerNameScreenController> _newPlayerNameScreen;
  engine::Ref<engine::GameObject> _charactersImage;
  engine::Ref<StatusText> _statusText;
  engine::Ref<ui::Button> _signUpButton;
  engine::Ref<ui::Button> _loginButton;

  // The end of the early-access screen.
  void MainMenuEntryPoint();
  void ShowLoginScreen();
  void ShowSignupScreen();
  // Back from a credential screen to the start buttons.
  void ShowStartButtons();
  void ShowFitnessScreen();
  void ShowNewPlayerNameScreen();
  void ShowGeoLocationScreen();
  void PreStartGame(bool checkFitnessEnabled);
  void StartGame();
  void SetMenuButtons(bool isInteractable, bool activeInHierarchy);
  void SetStatusText(const std::string& text, StatusText::StatusTextLevel level);
  void OnAutoLoginSuccess();
  void OnAutoLoginError(const backend::BackendError& error);
  void OnAllPlayfabDataInitialized();

  // Starts a login attempt, ending any earlier one, and gives the callbacks to hand the backend
  // manager's login entry. onAccepted hears that the backend took the credentials; onFailed hears
  // the first failure of the chain, or a time-out (with LOGIN_TIMEOUT_MESSAGE), after which the
  // attempt is over. Neither is called once the attempt has ended.
  struct LoginCallbacks {
    PlayFabManager::Callback onSuccess;
    PlayFabManager::ErrorCallback onError;
  };
  LoginCallbacks BeginLoginAttempt(std::function<void()> onAccepted,
                                   std::function<void(const backend::BackendError&)> onFailed);
  // The status line while the player's data downloads, kept as long as the attempt may take.
  void ShowPlayerDataLoading();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  bool IsCurrentLogin(int attempt) const { return _loginInProgress && attempt == _loginAttempt; }
  void EndLoginAttempt();
  engine::Routine LoginTimeout(int attempt);

  bool _registeringUser = false;
  bool _loginInProgress = false;
  int _loginAttempt = 0;
  std::function<void(const backend::BackendError&)> _onLoginFailed;
  engine::RoutineHandle _loginTimeout;
};

}  // namespace game
