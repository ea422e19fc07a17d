/*
 * Drives the screen of one hub: it reports the visit, follows the hub's state, and opens the rooms
 * and the invasion pop-up. Init starts the visit request and paints the current state at once; the
 * request's success later brings the hub record that the jail and heal rooms need. State events
 * pass through SetHubUI, which swaps visuals, timer and click handlers. Answers from the backend
 * can outlive the screen, so the callbacks check their reference to it before using it.
 */
#include "Scripts/UI/MapUI/Hub/UIHubScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"

namespace game {

namespace {

constexpr const char* kSomethingWentWrong = "Something went wrong.";
using PopUpType = ScreenManager::PopUpType;

void OpenLoading() {
  if (ScreenManager::Exist()) ScreenManager::Instance()->OpenPopUp(PopUpType::Loading, std::nullopt);
}

void HideLoading() {
  if (ScreenManager::Exist()) ScreenManager::Instance()->HidePopUp(PopUpType::Loading);
}

template <class T>
void SetObjectActive(const engine::Ref<T>& component, bool value) {
  if (component) component->gameObject().SetActive(value);
}

}  // namespace

void UIHubScreen::Init(const engine::Ref<Hub>& hub) {
  if (!hub) {
    engine::Log::Error("[UIHubController] Hub property is null, something went wrong!");
    return;
  }
  // Set before SetHubUI runs below, because that method ignores updates while no hub is assigned.
  _hub = hub;
  OpenLoading();
  const auto self = Self<UIHubScreen>();
  PlayFabManager::Instance()->NotifyHubVisit(
      hub->Info,
      [self] {
        if (self) self->OnNotifyHubVisitSuccess();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnNotifyHubVisitError(error);
      });
  if (_hubNameText) _hubNameText->SetText(hub->Info.Name);
  // Passing true makes the first painting go through the same path as a state event, which would
  // be dropped with false.
  SetHubUI(true, *hub, hub->State);
  Tutorials* tutorials = Tutorials::Live();
  // The tutorial starts only on a Normal hub; SetHubUI ends it as soon as the hub enters another
  // state.
  if (tutorials && tutorials->TutorialsEnabled() && !tutorials->HasTutorialBeenPlayed(TutorialID::Hub) &&
      hub->State == HubState::Normal)
    tutorials->InstantiateTutorial(TutorialID::Hub, false);
}

void UIHubScreen::OnNotifyHubVisitSuccess() {
  UpdateHubInfo();
  HideLoading();
}

// The screen stays open after a failed visit, but the tutorial ends and the room-opening handlers
// are removed.
void UIHubScreen::OnNotifyHubVisitError(const backend::BackendError& error) {
  engine::Log::Error("[UIHubScreen] - " + error.ErrorMessage);
  HideLoading();
  if (ScreenManager::Exist())
    ScreenManager::Instance()->OpenPopUp(PopUpType::ErrorPopup, kSomethingWentWrong, true, POPUP_LIFETIME);
  DestroyTutorialIfPlaying();
  RemoveListeners();
}

// Runs after a successful visit and again whenever the jail room raises OnRefreshHubData.
void UIHubScreen::UpdateHubInfo() {
  if (!_hub) return;
  // Only this hub's own record counts: a record of another hub visited meanwhile is not ours.
  const auto& visited = LocalDataStorage::Instance()->ServerData->Game.LastHubVisited;
  if (visited && visited->UniqueId == _hub->Info.UniqueId) _hubData = visited;
  // The counter has a meaning only during an invasion; an unknown number is shown as 0.
  if (_hub->State == HubState::Invasion && _aliensRemaining)
    _aliensRemaining->SetText(std::to_string(_hub->NumberOfAliensRemaining.value_or(0)));
}

// The jail and task buttons get no handler here, because SwapInvasionUI chooses theirs by the
// hub's state.
void UIHubScreen::OnEnable() {
  SetObjectActive(_startAttackButton, InDevelopment());
  ListenWhileEnabled(MapEvents::OnHubStateUpdated().Subscribe(this, &UIHubScreen::SetHubUI));
  if (_startInvasionButton) _startInvasionButton->onClick.Add(this, &UIHubScreen::OpenStartInvasionPopup);
  if (_openHealRoomButton) _openHealRoomButton->onClick.Add(this, &UIHubScreen::OpenHealRoom);
  GameScreen::OnEnable();
}

void UIHubScreen::OnDisable() {
  if (_startInvasionButton) _startInvasionButton->onClick.Clear();
  RemoveListeners();
  GameScreen::OnDisable();
}

// Called by Init and by the map's state event, which reports other hubs too, so updates are
// matched by the hub's UniqueId.
void UIHubScreen::SetHubUI(bool newStateSet, Hub& hub, HubState state) {
  if (!newStateSet || !_hub || hub.Info.UniqueId != _hub->Info.UniqueId) return;
  // The match is by id, so the reporting object may differ from the one held. The timer and alien
  // count below are then read from the newer one.
  _hub = hub.Self<Hub>();
  if (state == HubState::Normal) {
    SwapInvasionUI(HubState::Normal);
    SetObjectActive(_destroyedHubImage, false);
    SetObjectActive(_invasionBG, false);
    SetObjectActive(_startAttackButton, InDevelopment());
    return;
  }
  // Past this point the hub is not Normal, and the hub tutorial must not run over the invasion
  // display.
  DestroyTutorialIfPlaying();
  switch (state) {
    case HubState::UnderAttack:
      SwapInvasionUI(HubState::UnderAttack);
      SetTimer();
      SetObjectActive(_invasionBG, true);
      // Attack and invasion share one timer display and differ only in its height.
      MoveTimerTo(_attackTimerRectYPos);
      if (_startInvasionButton) _startInvasionButton->SetEnabled(true);
      // Rooms opened while the hub was Normal must not stay over the invasion display.
      TryCloseOpenedScreens();
      break;
    case HubState::Invasion:
      SwapInvasionUI(HubState::Invasion);
      SetObjectActive(_invasionBG, true);
      if (_aliensRemaining) {
        _aliensRemaining->gameObject().SetActive(true);
        _aliensRemaining->SetText(std::to_string(_hub->NumberOfAliensRemaining.value_or(0)));
      }
      SetTimer();
      MoveTimerTo(_invasionTimerRectYPos);
      TryCloseOpenedScreens();
      break;
    case HubState::Destroyed:
      SwapInvasionUI(HubState::Destroyed);
      // A destroyed hub has nothing left to count, so the timer and the alien counter go.
      SetObjectActive(_timerDisplay, false);
      SetObjectActive(_aliensRemaining, false);
      SetObjectActive(_destroyedHubImage, true);
      if (_invasionBG) _invasionBG->Toggle(false);
      break;
    default:
      break;
  }
}

// Sets what the room buttons do in a state. Normal opens the jail and task rooms; UnderAttack and
// Invasion keep the buttons enabled but lead to the "in progress" pop-up; Destroyed disables the
// three buttons. The heal button keeps its handler from OnEnable throughout.
void UIHubScreen::SwapInvasionUI(HubState state) {
  for (const auto& element : _elementsStateChange)
    if (element) element->SetState(state);
  const bool usable = state != HubState::Destroyed;
  for (const auto& button : {_openHealRoomButton, _openJailRoomButton, _openTaskRoomButton})
    if (button) button->SetEnabled(usable);
  const bool normal = state == HubState::Normal;
  if (_openJailRoomButton) {
    // Clearing first removes the previous state's handler and keeps repeated updates from stacking
    // handlers, which would open things twice on one click.
    _openJailRoomButton->onClick.Clear();
    _openJailRoomButton->onClick.Add(this, normal ? &UIHubScreen::OpenJailRoom : &UIHubScreen::OpenInvasionInProgressPopup);
  }
  if (_openTaskRoomButton) {
    _openTaskRoomButton->onClick.Clear();
    _openTaskRoomButton->onClick.Add(this, normal ? &UIHubScreen::OpenTaskRoom : &UIHubScreen::OpenInvasionInProgressPopup);
  }
}

void UIHubScreen::SetTimer() {
  if (!_timerDisplay || !_hub) return;
  _timerDisplay->gameObject().SetActive(true);
  _timerDisplay->Init(_hub->AssignedTimer(), true);
}

void UIHubScreen::MoveTimerTo(float y) {
  if (!_timerTextTransform) return;
  // Only the height changes: (10, 50) moved to -20 becomes (10, -20).
  glm::vec2 position = _timerTextTransform->anchoredPosition();
  position.y = y;
  _timerTextTransform->SetAnchoredPosition(position);
}

void UIHubScreen::TryCloseOpenedScreens() {
  if (_taskRoomInstantiated) engine::Destroy(_taskRoomInstantiated->gameObject());
  if (_jailRoomInstantiated) engine::Destroy(_jailRoomInstantiated->gameObject());
  // OpenTaskRoom and OpenJailRoom refuse to run while these are set, so they are emptied to let
  // the rooms be opened again.
  _taskRoomInstantiated = {};
  _jailRoomInstantiated = {};
  if (_startInvasionPopup && _startInvasionPopup->gameObject().activeSelf()) _startInvasionPopup->Hide();
  // The loading pop-up is shared, so it is hidden here only if this screen has sent an invasion
  // request.
  if (_invasionButtonPressed && ScreenManager::Exist() && ScreenManager::Instance()->IsPopupOpened(PopUpType::Loading))
    HideLoading();
}

void UIHubScreen::RemoveListeners() {
  if (_openJailRoomButton) _openJailRoomButton->onClick.Remove(this, &UIHubScreen::OpenJailRoom);
  if (_openHealRoomButton) _openHealRoomButton->onClick.Remove(this, &UIHubScreen::OpenHealRoom);
  if (_openTaskRoomButton) _openTaskRoomButton->onClick.Remove(this, &UIHubScreen::OpenTaskRoom);
}

// Makes the room a child of this screen. An unknown template gives an empty reference, which the
// callers test.
engine::Ref<engine::GameObject> UIHubScreen::MakeRoom(const std::string& templateName) {
  if (!engine::Templates::Find(templateName)) {
    engine::Log::Error("[UIHubScreen] - No room template " + templateName);
    return {};
  }
  return engine::Templates::Instantiate(templateName, engine::Ref<engine::GameObject>(&gameObject()));
}

void UIHubScreen::OpenJailRoom() {
  if (_jailRoomInstantiated) return;
  // A room needs this hub's record, which only a successful visit brings.
  if (!_hubData) {
    engine::Log::Warning("[UIHubScreen] - The hub's visit has not succeeded; the jail room stays closed");
    return;
  }
  if (auto room = MakeRoom(_jailRoomPrefab)) {
    _jailRoomInstantiated = room->GetComponent<UIJailHubRoom>();
    if (!_jailRoomInstantiated) return;
    _jailRoomInstantiated->Init(*_hubData);
    // Lets the room ask for the hub's record to be read again after it changes.
    _jailRoomInstantiated->OnRefreshHubData.Add(this, &UIHubScreen::UpdateHubInfo);
  }
}

void UIHubScreen::OpenHealRoom() {
  if (_healRoomInstantiated) return;
  if (!_hubData) {
    engine::Log::Warning("[UIHubScreen] - The hub's visit has not succeeded; the heal room stays closed");
    return;
  }
  if (auto room = MakeRoom(_healRoomPrefab)) {
    _healRoomInstantiated = room->GetComponent<UIHealRoom>();
    // The room gets the state as it is now; later changes are not passed on to it.
    if (_healRoomInstantiated && _hub) _healRoomInstantiated->Init(*_hubData, _hub->State);
  }
}

// Needs no hub record, so unlike the other two rooms it can open before the visit is answered.
void UIHubScreen::OpenTaskRoom() {
  if (_taskRoomInstantiated) return;
  if (auto room = MakeRoom(_taskRoomPrefab)) _taskRoomInstantiated = room->GetComponent<UITaskRoom>();
}

void UIHubScreen::OpenInvasionInProgressPopup() {
  if (_roomPopup && !_roomPopup->gameObject().activeSelf()) _roomPopup->Show();
}

// The handlers are added at each opening and removed at closing, so that one accept after several
// openings does not send several requests.
void UIHubScreen::OpenStartInvasionPopup() {
  if (!_startInvasionPopup) return;
  _startInvasionPopup->Show();
  _startInvasionPopup->OnInvasionStart.Add(this, &UIHubScreen::OnStartInvasionPressed);
  _startInvasionPopup->OnPopupClosed.Add(this, &UIHubScreen::RemoveInvasionPopupListeners);
}

void UIHubScreen::RemoveInvasionPopupListeners() {
  if (!_startInvasionPopup) return;
  _startInvasionPopup->OnInvasionStart.Remove(this, &UIHubScreen::OnStartInvasionPressed);
  _startInvasionPopup->OnPopupClosed.Remove(this, &UIHubScreen::RemoveInvasionPopupListeners);
}

void UIHubScreen::OnStartInvasionPressed() {
  if (!_hub) return;
  // The timer is the hub's, shared with the map: both answers resume it, whether or not the screen
  // is still open, so that a late answer never leaves it frozen.
  const engine::Ref<Timer> timer = _hub->AssignedTimer();
  // Stops the countdown while the request is pending.
  if (timer) timer->Pause();
  OpenLoading();
  const auto self = Self<UIHubScreen>();
  PlayFabManager::Instance()->StartHubInvasion(
      _hub->Info.UniqueId,
      [self, timer] {
        if (timer) timer->Resume();
        // Checked after the timer has resumed, since a closed screen must not hold that back. The
        // loading pop-up and the closing concern only a screen still open.
        if (!self || !self->IsOpened()) return;
        HideLoading();
        self->Close();
      },
      [self, timer](const backend::BackendError& error) {
        if (timer) timer->Resume();
        if (!self || !self->IsOpened()) return;
        self->ShowError(error, ERROR_POPUP_LIFETIME);
      });
  // Lets TryCloseOpenedScreens remove the loading pop-up if the hub's new state arrives before the
  // answer.
  _invasionButtonPressed = true;
}

void UIHubScreen::StartAttackPress() {
  // Hidden outside development, and refused there too should anything still call it.
  if (!InDevelopment()) {
    engine::Log::Warning("[UIHubScreen] - Starting an attack is for the development environment only");
    return;
  }
  if (!_hub) return;
  OpenLoading();
  const auto self = Self<UIHubScreen>();
  PlayFabManager::Instance()->TestStartAttack(
      _hub->Info.UniqueId,
      [self] {
        if (!self) return;
        HideLoading();
        if (self->_startInvasionButton) self->_startInvasionButton->SetInteractable(true);
      },
      [self](const backend::BackendError& error) {
        if (!self) return;
        self->ShowError(error, ERROR_POPUP_LIFETIME);
        if (self->_startInvasionButton) self->_startInvasionButton->SetEnabled(true);
      });
}

// Loading is hidden before the error opens. The player sees a general text, while the backend's
// own message goes to the log.
void UIHubScreen::ShowError(const backend::BackendError& error, float lifetime) {
  engine::Log::Error("[UIHubScreen] - " + error.ErrorMessage);
  HideLoading();
  if (ScreenManager::Exist())
    ScreenManager::Instance()->OpenPopUp(PopUpType::ErrorPopup, kSomethingWentWrong, true, lifetime);
}

void UIHubScreen::DestroyTutorialIfPlaying() {
  Tutorials* tutorials = Tutorials::Live();
  // Checks for the hub tutorial by id, so a different tutorial in progress is left alone.
  if (tutorials && tutorials->IsTutorialPlaying(TutorialID::Hub)) tutorials->DestroyCurrentTutorial();
}

// Decides both whether the attack button is visible and whether StartAttackPress goes ahead.
bool UIHubScreen::InDevelopment() const {
  return _gameSettings.CurrentEnvironment == OrbitsnareSettings::Environment::Development;
}

}  // namespace game
