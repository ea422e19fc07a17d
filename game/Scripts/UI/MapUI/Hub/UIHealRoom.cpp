/*
 * Runs the heal room: it shows the level, offers a refill when health is below maximum, and
 * reports the result. Init sets the look from the hub's record and state. A press sends the
 * request and disables the button; either answer re-evaluates the button from the player's stats
 * and shows the result pop-up.
 */
#include "Scripts/UI/MapUI/Hub/UIHealRoom.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/PlayFabManager.h"

namespace game {

UIHealRoom& UIHealRoom::Init(const HubData& hubData, HubState state) {
  SetHubData(hubData);
  InitializeHealLevel();
  if (_onHealResultPopup) _onHealResultPopup->Hide();
  ToggleHealButton(BelowMaxHealth());
  SwapInvasionUI(state);
  return *this;
}

void UIHealRoom::InitializeHealLevel() {
  const auto& hubTitle = LocalDataStorage::Instance()->ServerData->Title.HubTitleData;
  // Without title data or its experience brackets the room shows level 1.
  SetRoomLevel(hubTitle && hubTitle->hubExperienceBrackets
                   ? hubTitle->hubExperienceBrackets->GetLevelFromExp(_hubData.HealthRoomExp)
                   : 1);
}

bool UIHealRoom::BelowMaxHealth() {
  const auto& stats = LocalDataStorage::Instance()->ServerData->Player.PlayerStats();
  // With 80 of 100 health this is true, with 100 of 100 false. Missing stats also give false,
  // which keeps the button off.
  return stats && stats->CurrentHP < stats->MaxHP;
}

void UIHealRoom::ToggleHealButton(bool active) {
  if (_healButton) _healButton->SetInteractable(active);
  if (_healButtonImage) _healButtonImage->SetSprite(active ? _healActiveSprite : _healInactiveSprite);
  if (_healButtonText) _healButtonText->SetColor(active ? _healTextActive : _healTextInactive);
}

void UIHealRoom::SwapInvasionUI(HubState state) {
  const bool normal = state == HubState::Normal;
  if (_invasionBG) _invasionBG->gameObject().SetActive(!normal);
  for (const auto& element : _elementsToToggle)
    if (element) element->Toggle(normal);
}

void UIHealRoom::Start() {
  UIBaseHubRoom::Start();
  if (_healButton) _healClicks = _healButton->onClick.Subscribe(this, &UIHealRoom::OnHealButtonPressed);
}

void UIHealRoom::OnHealButtonPressed() {
  // The answer may arrive after the room is gone, so both callbacks test this reference first.
  const auto self = Self<UIHealRoom>();
  // The refill costs nothing: no item is used for it.
  PlayFabManager::Instance()->OnHealthRefill(
      ItemInfo{},
      [self] {
        if (self) self->OnRefillHealthSuccess();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnRefillHealthError(error);
      });
  // Blocks further presses until an answer handler sets the button again.
  ToggleHealButton(false);
}

void UIHealRoom::OnRefillHealthSuccess() {
  engine::Log::Info("[Heal Room] Successfully healed");
  ToggleHealButton(BelowMaxHealth());
  SetupStatusPopup(true);
}

void UIHealRoom::OnRefillHealthError(const backend::BackendError& error) {
  engine::Log::Error("[Heal Room] Error when healing -> " + error.ErrorMessage);
  // If health is still below maximum, the button comes back for another try.
  ToggleHealButton(BelowMaxHealth());
  SetupStatusPopup(false);
}

void UIHealRoom::SetupStatusPopup(bool success) {
  if (!_onHealResultPopup) return;
  _onHealResultPopup->SetText(success ? HEAL_SUCCESS_TEXT : HEAL_FAIL_TEXT);
  _onHealResultPopup->Show();
}

}  // namespace game
