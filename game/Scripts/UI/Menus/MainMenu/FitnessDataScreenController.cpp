#include "Scripts/UI/Menus/MainMenu/FitnessDataScreenController.h"

#include <optional>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Fitness/FitnessPermission.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Menus/MainMenu/MainMenuController.h"
#include "device/PermissionNames.h"
#include "protocol/Text.h"

namespace game {

namespace {

bool IsFitnessPermission(const std::string& permission) {
  return permission == device::permission::kActivityRecognition || permission == device::permission::kBodySensors;
}

// A whole number with an optional sign and blanks around it; anything else is none.
std::optional<int> ParseWholeNumber(const std::string& typed) {
  const std::string_view text = protocol::Trimmed(typed);
  if (text.empty()) return std::nullopt;
  std::size_t begin = 0;
  const std::size_t end = text.size();
  bool negative = false;
  if (text[begin] == '+' || text[begin] == '-') {
    negative = text[begin] == '-';
    ++begin;
  }
  if (begin == end) return std::nullopt;
  long long value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > 1'000'000) return std::nullopt;  // no body measure, and longer digits would overflow
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

void FitnessDataScreenController::OnEnable() {
  ListenWhileEnabled(AndroidPermisionChecker::onPermissionResult().Subscribe(
      this, &FitnessDataScreenController::OnPermissionStatusChanged));
  // Filled as the screen shows, before anyone can type: filled later, the stored values would
  // overwrite what the player typed in the meantime.
  FillMeasures();
  _agreeAwaitsPermission = false;
  if (IsAndroidApiBelowTen()) return;
  if (!AndroidPermisionChecker::IsPermissionAuthorized(device::permission::kActivityRecognition)) {
    AndroidPermisionChecker::AskForPermission(device::permission::kActivityRecognition);
  } else if (!AndroidPermisionChecker::IsPermissionAuthorized(device::permission::kBodySensors)) {
    AndroidPermisionChecker::AskForPermission(device::permission::kBodySensors);
  }
}

void FitnessDataScreenController::FillMeasures() {
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Player.PlayerFitnessInfo) return;
  const PlayerFitnessInfo& info = *storage->ServerData->Player.PlayerFitnessInfo;
  if (_weightInput) _weightInput->SetText(std::to_string(info.Weight));
  if (_heightInput) _heightInput->SetText(std::to_string(info.Height));
}

void FitnessDataScreenController::OnPermissionStatusChanged(const std::string& permission,
                                                            AndroidPermisionChecker::PermissionStatus status) {
  if (!IsFitnessPermission(permission)) return;
  const bool granted = status == AndroidPermisionChecker::PermissionStatus::Enabled;
  LocalDataStorage::Instance()->PersistentData.SetFitnessEnabled(granted);
  // An agree that had to ask first goes on once the player allowed it, instead of waiting for a
  // second press that nothing on the screen asks for.
  if (!_agreeAwaitsPermission || permission != RequiredFitnessPermission()) return;
  _agreeAwaitsPermission = false;
  if (granted) OnAgreeClicked();
}

bool FitnessDataScreenController::HasFitnessPermission() {
  const char* permission = RequiredFitnessPermission();
  if (AndroidPermisionChecker::IsPermissionAuthorized(permission)) return true;
  _agreeAwaitsPermission = true;
  AndroidPermisionChecker::AskForPermission(permission);
  ShowError(STATUS_TEXT_NO_PERMISSIONS);
  engine::Log::Error(IsAndroidApiBelowTen()
                         ? "Player UIGetFitnessData - player has no permissions enabled! < Android 10 "
                         : "Player UIGetFitnessData - player has no permissions enabled! > Android 10");
  return false;
}

void FitnessDataScreenController::OnAgreeClicked() {
  if (!HasFitnessPermission()) return;
  const auto weight = ParseWholeNumber(_weightInput ? _weightInput->text() : std::string{});
  const auto height = ParseWholeNumber(_heightInput ? _heightInput->text() : std::string{});
  if (!weight || !height) {
    ShowError(STATUS_TEXT_INCORRECT_FORMAT);
    return;
  }
  if (*weight < MIN_WEIGHT || *weight > MAX_WEIGHT) {
    ShowError(STATUS_TEXT_WEIGHT_OUT_OF_RANGE);
    return;
  }
  if (*height < MIN_HEIGHT || *height > MAX_HEIGHT) {
    ShowError(STATUS_TEXT_HEIGHT_OUT_OF_RANGE);
    return;
  }
  PlayFabManager* backend = PlayFabManager::Instance();
  LocalDataStorage* storage = LocalDataStorage::Instance();
  if (!backend || !storage || !storage->ServerData) return;

  SetButtons(false);
  storage->PersistentData.SetFitnessEnabled(true);
  storage->ServerData->Player.PlayerFitnessInfo = PlayerFitnessInfo(*weight, *height);
  auto self = Self<FitnessDataScreenController>();
  backend->UpdateFitnessInfoData([self] { if (self) self->Proceed(); },
                                 [self](const backend::BackendError& error) { if (self) self->OnUploadFailed(error); });
}

void FitnessDataScreenController::OnDisagreeClicked() {
  LocalDataStorage::Instance()->PersistentData.SetFitnessEnabled(false);
  Proceed();
}

void FitnessDataScreenController::OnUploadFailed(const backend::BackendError& error) {
  SetButtons(true);
  ShowError(STATUS_TEXT_SERVER_ERROR);
  engine::Log::Error("Error while uploading player fitness data!: " + error.ErrorMessage);
}

void FitnessDataScreenController::Proceed() {
  if (_mainMenuController) _mainMenuController->PreStartGame(false);
  gameObject().SetActive(false);
}

void FitnessDataScreenController::SetButtons(bool interactable) {
  for (const auto& button : {_agreeButton, _disagreeButton})
    if (button) button->SetInteractable(interactable);
}

void FitnessDataScreenController::ShowError(const std::string& text) {
  if (_statusText) _statusText->SetStatusText(text, StatusText::StatusTextLevel::Error);
}

}  // namespace game
