#include "Scripts/UI/Menus/MainMenu/MainMenuController.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Fitness/FitnessPermission.h"
#include "Scripts/Manager/AndroidPermisionChecker.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/UI/Menus/MainMenu/CredentialsMenuScreen.h"
#include "Scripts/UI/Menus/MainMenu/FitnessDataScreenController.h"
#include "Scripts/UI/Menus/MainMenu/GeoLocationScreenController.h"
#include "Scripts/UI/Menus/MainMenu/NewPlayerNameScreenController.h"
#include "device/LocationService.h"
#include "device/PermissionNames.h"

namespace game {

namespace {

bool IsMissing(const std::optional<std::string>& value) { return !value || value->empty(); }

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class Screen>
void SetScreenActive(const engine::Ref<Screen>& screen, bool active) {
  if (screen) screen->gameObject().SetActive(active);
}

}  // namespace

void MainMenuController::OnEnable() {
  if (PlayFabManager* backend = PlayFabManager::Instance())
    ListenWhileEnabled(backend->OnAllDataInitialized.Subscribe(this, &MainMenuController::OnAllPlayfabDataInitialized));
}

void MainMenuController::Start() {
  SetMenuButtons(false, true);
  SetObjectActive(_earlyAccessScreen, true);
}

void MainMenuController::SetMenuButtons(bool isInteractable, bool activeInHierarchy) {
  for (const auto& button : {_signUpButton, _loginButton}) {
    if (!button) continue;
    button->SetInteractable(isInteractable);
    button->gameObject().SetActive(activeInHierarchy);
  }
}

void MainMenuController::SetStatusText(const std::string& text, StatusText::StatusTextLevel level) {
  if (_statusText) _statusText->SetStatusText(text, level);
}

void MainMenuController::ShowPlayerDataLoading() {
  if (_statusText) _statusText->SetStatusText(LOADING_PLAYER_DATA_TEXT, StatusText::StatusTextLevel::Info,
                                              LOGIN_TIMEOUT_SECONDS);
}

void MainMenuController::MainMenuEntryPoint() {
  SetObjectActive(_earlyAccessScreen, false);
  const PersistentData& stored = LocalDataStorage::Instance()->PersistentData;
  if (IsMissing(stored.PlayFabPlayerId()) || IsMissing(stored.DeviceID()) || IsMissing(stored.DeviceType())) {
    SetMenuButtons(true, true);
    return;
  }
  SetStatusText(LOG_IN_WITH_DEVICE_ID_TEXT, StatusText::StatusTextLevel::Info);
  PlayFabManager* backend = PlayFabManager::Instance();
  if (!backend) return;
  auto callbacks = BeginLoginAttempt([this] { OnAutoLoginSuccess(); },
                                     [this](const backend::BackendError& error) { OnAutoLoginError(error); });
  backend->LoginWithDeviceId(std::move(callbacks.onSuccess), std::move(callbacks.onError));
}

void MainMenuController::OnAutoLoginSuccess() {
  ShowPlayerDataLoading();
  engine::Log::Info("[AutoLogin] Auto login successful, getting player data!");
}

void MainMenuController::OnAutoLoginError(const backend::BackendError& error) {
  SetStatusText(SOMETHING_WENT_WRONG_TEXT, StatusText::StatusTextLevel::Error);
  engine::Log::Error("[AutoLogin] Error: " + error.ErrorMessage);
  SetMenuButtons(true, true);
}

void MainMenuController::ShowLoginScreen() {
  _registeringUser = false;
  SetMenuButtons(false, false);
  SetObjectActive(_charactersImage, false);
  SetScreenActive(_loginScreen, true);
  SetScreenActive(_signupScreen, false);
}

void MainMenuController::ShowSignupScreen() {
  _registeringUser = true;
  SetMenuButtons(false, false);
  SetObjectActive(_charactersImage, false);
  SetScreenActive(_signupScreen, true);
  SetScreenActive(_loginScreen, false);
}

void MainMenuController::ShowStartButtons() {
  SetScreenActive(_loginScreen, false);
  SetScreenActive(_signupScreen, false);
  SetObjectActive(_charactersImage, true);
  SetMenuButtons(true, true);
}

void MainMenuController::OnAllPlayfabDataInitialized() {
  if (!_loginInProgress) {
    engine::Log::Warning("[MainMenuController] - Player data came in for a login that has ended; ignored");
    return;
  }
  EndLoginAttempt();
  SetStatusText(LOG_IN_SUCCESS_TEXT, StatusText::StatusTextLevel::Success);
  PreStartGame(true);
}

void MainMenuController::PreStartGame(bool checkFitnessEnabled) {
  SetScreenActive(_loginScreen, false);
  SetScreenActive(_signupScreen, false);
  if (_registeringUser) {
    ShowNewPlayerNameScreen();
    return;
  }
  if (checkFitnessEnabled && !IsFitnessCountingAuthorized()) {
    ShowFitnessScreen();
    return;
  }
  engine::Log::Info("[Menu location] checking for android");
  if (device::LocationService::isEnabledByUser() &&
      AndroidPermisionChecker::IsPermissionAuthorized(device::permission::kFineLocation)) {
    StartGame();
  } else {
    ShowGeoLocationScreen();
  }
}

void MainMenuController::ShowNewPlayerNameScreen() {
  SetScreenActive(_newPlayerNameScreen, true);
  _registeringUser = false;
}

void MainMenuController::ShowFitnessScreen() {
  SetMenuButtons(false, true);
  SetObjectActive(_charactersImage, true);
  SetScreenActive(_loginScreen, false);
  SetScreenActive(_signupScreen, false);
  SetScreenActive(_fitnessScreen, true);
}

void MainMenuController::ShowGeoLocationScreen() {
  SetMenuButtons(false, true);
  SetObjectActive(_charactersImage, true);
  SetScreenActive(_geolocationScreen, true);
}

void MainMenuController::StartGame() { LoadSceneManager::Instance()->GoMenuToMap(); }

MainMenuController::LoginCallbacks MainMenuController::BeginLoginAttempt(
    std::function<void()> onAccepted, std::function<void(const backend::BackendError&)> onFailed) {
  EndLoginAttempt();
  const int attempt = ++_loginAttempt;
  _loginInProgress = true;
  _onLoginFailed = std::move(onFailed);
  _loginTimeout = StartCoroutine(LoginTimeout(attempt));

  auto self = Self<MainMenuController>();
  auto accepted = [self, attempt, onAccepted = std::move(onAccepted)] {
    if (self && self->IsCurrentLogin(attempt) && onAccepted) onAccepted();
  };
  auto failed = [self, attempt](const backend::BackendError& error) {
    if (!self || !self->IsCurrentLogin(attempt)) return;
    auto handler = std::move(self->_onLoginFailed);
    self->EndLoginAttempt();
    if (handler) handler(error);
  };
  return {std::move(accepted), std::move(failed)};
}

void MainMenuController::EndLoginAttempt() {
  _loginInProgress = false;
  _onLoginFailed = nullptr;
  if (_loginTimeout.IsRunning()) StopCoroutine(_loginTimeout);
  _loginTimeout = {};
}

engine::Routine MainMenuController::LoginTimeout(int attempt) {
  co_await engine::WaitForSecondsRealtime{LOGIN_TIMEOUT_SECONDS};
  if (!IsCurrentLogin(attempt)) co_return;
  _loginTimeout = {};  // this routine is ending; nothing to stop
  auto handler = std::move(_onLoginFailed);
  EndLoginAttempt();
  engine::Log::Error(std::string("[MainMenuController] - ") + LOGIN_TIMEOUT_MESSAGE);
  backend::BackendError timedOut;
  timedOut.ErrorMessage = LOGIN_TIMEOUT_MESSAGE;
  if (handler) handler(timedOut);
}

}  // namespace game
