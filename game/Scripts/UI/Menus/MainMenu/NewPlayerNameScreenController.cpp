#include "Scripts/UI/Menus/MainMenu/NewPlayerNameScreenController.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Menus/MainMenu/MainMenuController.h"
#include "protocol/DisplayName.h"

namespace game {

void NewPlayerNameScreenController::OnEnable() {
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  if (_userNameText && storage && storage->ServerData) _userNameText->SetText(storage->ServerData->Player.DisplayName);
}

void NewPlayerNameScreenController::OnNameConfirmed() {
  if (!_stringValidator) {
    engine::Log::Error("[NewPlayerNameScreenController] - No name validator set");
    return;
  }
  const std::string name = _userNameText ? _userNameText->text() : std::string{};
  switch (_stringValidator->ValidateString(name)) {
    case GenericStringValidator::StringStatus::Empty: ShowError(STATUS_TEXT_USERNAME_EMPTY); return;
    case GenericStringValidator::StringStatus::TooShort: ShowError(STATUS_TEXT_USERNAME_TOO_SHORT); return;
    case GenericStringValidator::StringStatus::Valid: break;
  }
  // The validator counts characters only: the name rule the backend applies is checked here too,
  // so that a name it would refuse is never sent.
  const auto fault = protocol::CheckDisplayName(name, static_cast<std::size_t>(std::max(_stringValidator->_requiredLength, 1))).fault;
  switch (fault) {
    case protocol::DisplayNameFault::None: break;
    case protocol::DisplayNameFault::Empty:
    case protocol::DisplayNameFault::NothingVisible: ShowError(STATUS_TEXT_USERNAME_EMPTY); return;
    case protocol::DisplayNameFault::TooShort: ShowError(STATUS_TEXT_USERNAME_TOO_SHORT); return;
    case protocol::DisplayNameFault::NotPrintable:
    case protocol::DisplayNameFault::TooLong:
      OnNameRefused(protocol::DisplayNameFaultText(fault));
      return;
  }
  PlayFabManager* backend = PlayFabManager::Instance();
  if (!backend) return;
  if (_confirmButton) _confirmButton->SetInteractable(false);
  auto self = Self<NewPlayerNameScreenController>();
  backend->UpdateDisplayName(
      name, [self] { if (self) self->OnNameSaved(); },
      [self](const std::string& message) { if (self) self->OnNameRefused(message); });
}

void NewPlayerNameScreenController::OnNameSaved() {
  if (_mainMenuController) _mainMenuController->PreStartGame(true);
  gameObject().SetActive(false);
}

void NewPlayerNameScreenController::OnNameRefused(const std::string& message) {
  if (_confirmButton) _confirmButton->SetInteractable(true);
  engine::Log::Error("[NewPlayerNameScreenController] - " + message);
  ShowError(MainMenuController::SOMETHING_WENT_WRONG_TEXT);
}

void NewPlayerNameScreenController::ShowError(const std::string& text) {
  if (_statusText) _statusText->SetStatusText(text, StatusText::StatusTextLevel::Error);
}

}  // namespace game
