/*
 * Turns data news and direct calls into pop-ups and screens under one parent canvas. Pop-ups are
 * made at once. Level-up and reward screens each wait in a coroutine until the map's canvas is
 * active and _rewardScreenShown is free, then take that flag and go through the queue resolver.
 * The flag is freed when the screen closes, cannot be made, or pending screens are cleared. Each
 * waiting step carries the session number it began with and gives up once that number has moved
 * on.
 */
#include "Scripts/UI/Screens/ScreenManager.h"

#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "ui/UiObject.h"

namespace game {

namespace {

// Gone, or going at the end of this frame with itself or a parent.
bool IsGoing(const engine::GameObject& object) {
  // A parent's destroy request takes its children too, though they carry none themselves, so the
  // whole chain up to the root is checked.
  for (const engine::GameObject* g = &object; g; g = g->parentObject())
    if (g->IsDestroyRequested()) return true;
  return false;
}

// A set reference is not enough: an object asked to be destroyed still exists until the end of the
// frame, and reusing it would show something about to vanish.
template <class T>
bool IsAlive(const engine::Ref<T>& component) {
  return component && !IsGoing(component->gameObject());
}

// A kept pop-up shown again goes under the canvas of now, on top of what is there.
void MoveOnTop(engine::GameObject& object, const engine::Ref<ui::Canvas>& canvas) {
  const engine::Ref<engine::GameObject> parent = engine::RefTo(&canvas->gameObject());
  if (object.parent() != parent) object.SetParent(parent, false);
  object.SetAsLastSibling();
}

}  // namespace

void ScreenManager::Init() {
  AnswerWhileAlive(*this);
  _dataNews += DataEvents::OnLevelChanged().Subscribe(this, &ScreenManager::ShowLevelUpScreen);
  _dataNews += DataEvents::OnRewardedItemsObtained().Subscribe(this, &ScreenManager::ShowRewardScreen);
  _dataNews += DataEvents::OnNewerReleaseRequired().Subscribe(
      [this](const std::string& text) { OpenPopUp(PopUpType::NewVersionAvailablePopup, text, false); }, this);
  // QueueResolver() dereferences this pointer, so nothing may be queued before this line has run.
  _queueResolver = std::make_unique<QueueActionsResolver>(*this);
}

void ScreenManager::OpenPopUp(PopUpType popUp, const std::optional<std::string>& popUpText, bool autoHide,
                              float timeToLive) {
  switch (popUp) {
    case PopUpType::ErrorPopup:
      OpenSharedPopup(_errorPopUpInstantiated, _notificationErrorPopUp, popUpText, autoHide, timeToLive);
      return;
    case PopUpType::Loading:
      // Only one: a second one, forgotten by the next hide, would block the screen for ever.
      OpenSharedPopup(_loadingPopupInstantiated, _loadingPopup, popUpText, autoHide, timeToLive);
      return;
    // Each call makes a new pop-up and the reference follows the latest one; autoHide and
    // timeToLive are not used for this type.
    case PopUpType::NewVersionAvailablePopup: {
      auto popup = CreateUnderCanvas<SimplePopup>(_newVersionAvailablePopup);
      if (!popup) return;
      _newVersionAvailableInstantiated = popup;
      popup->gameObject().SetActive(true);
      if (popUpText) popup->SetText(*popUpText);
      return;
    }
    case PopUpType::GeoLocationNotEnabledPopUp: {
      auto popup = CreateUnderCanvas<Question_PopUp>(_geoLocationNotEnabledPopup);
      if (!popup) return;
      _geoLocationNotEnabledInstantiated = popup;
      popup->SetAutoHide(autoHide, timeToLive);
      return;
    }
  }
}

// The instance is the manager's own field, passed by reference so that a new pop-up replaces a
// dead one there. A live one is reused: two calls for Loading leave one pop-up, which a single
// HidePopUp closes.
void ScreenManager::OpenSharedPopup(engine::Ref<SimplePopup>& instance, const engine::Template& popupTemplate,
                                    const std::optional<std::string>& popUpText, bool autoHide, float timeToLive) {
  if (IsAlive(instance)) {
    MoveOnTop(instance->gameObject(), ParentCanvas());
    // A kept pop-up that was hidden must be shown again, or the news would be lost.
    if (!instance->gameObject().activeSelf()) instance->Show();
  } else {
    instance = CreateUnderCanvas<SimplePopup>(popupTemplate);
    if (!instance) return;
  }
  // Without a text, a reused pop-up is not given a new one here.
  if (popUpText) instance->SetText(*popUpText);
  instance->SetAutoHide(autoHide, timeToLive);
}

void ScreenManager::HidePopUp(PopUpType popUp) {
  switch (popUp) {
    case PopUpType::Loading:
      if (IsAlive(_loadingPopupInstantiated)) _loadingPopupInstantiated->Hide();
      return;
    case PopUpType::ErrorPopup:
      if (IsAlive(_errorPopUpInstantiated)) _errorPopUpInstantiated->Hide();
      return;
    default:
      return;
  }
}

bool ScreenManager::IsPopupOpened(PopUpType popUp) const {
  switch (popUp) {
    case PopUpType::Loading:
      return IsAlive(_loadingPopupInstantiated) && _loadingPopupInstantiated->IsOpened();
    case PopUpType::ErrorPopup:
      return IsAlive(_errorPopUpInstantiated) && _errorPopUpInstantiated->IsOpened();
    default:
      return false;
  }
}

// Answers for a hidden pop-up too, since only the reference is checked and not whether it is open.
std::optional<std::string> ScreenManager::ErrorPopUpText() const {
  if (!_errorPopUpInstantiated) return std::nullopt;
  return _errorPopUpInstantiated->Text();
}

void ScreenManager::HideRewardScreen() {
  if (IsAlive(_rewardScreenInstantiated)) _rewardScreenInstantiated->Close();
}

engine::Ref<ui::Canvas> ScreenManager::ParentCanvas() {
  if (IsAlive(_activeCanvas)) return _activeCanvas;
  return OverlayCanvas();
}

// Made on first need and again if the last one is going. It hangs under the manager's own object,
// so it lives as long as the manager does.
engine::Ref<ui::Canvas> ScreenManager::OverlayCanvas() {
  if (IsAlive(_overlayCanvas)) return _overlayCanvas;
  auto object = ui::CreateUiObject("OverlayCanvas", engine::RefTo(&gameObject()));
  _overlayCanvas = object->AddComponent<ui::Canvas>();
  _overlayCanvas->SetSortingOrder(OVERLAY_SORTING_ORDER);
  return _overlayCanvas;
}

// Returns null when the template gives no object or the object lacks the component, so callers
// must check before use.
template <class T>
engine::Ref<T> ScreenManager::CreateUnderCanvas(const engine::Template& screenTemplate) {
  const auto canvas = ParentCanvas();
  auto object = engine::Instantiate(screenTemplate, engine::RefTo(&canvas->gameObject()));
  if (!object) return {};
  auto component = object->GetComponent<T>();
  if (!component) {
    engine::Log::Error("[ScreenManager] - template " + screenTemplate.name + " has no " + TypeName<T>());
    // Removed at once, so that an object nobody holds a reference to does not linger under the
    // canvas.
    engine::DestroyImmediate(*object);
  }
  return component;
}

// The flag keeps its value when the map's canvas is destroyed, until another canvas is reported,
// so the canvas itself must be alive as well.
bool ScreenManager::IsMapCanvasActive() const { return ActiveCanvasMap && IsAlive(_activeCanvas); }

void ScreenManager::ShowLevelUpScreen(const std::vector<LevelUpData>& levelUpData) {
  if (levelUpData.empty()) return;
  StartCoroutine(LevelUpSequence(levelUpData, _screensSession));
}

// The list is taken by value because the coroutine outlives the caller's vector.
engine::Routine ScreenManager::LevelUpSequence(std::vector<LevelUpData> levelUpData, int session) {
  OnLevelUpStart.Invoke();
  co_await engine::WaitForSeconds{LEVEL_UP_SCREEN_DELAY};
  // ClearPendingScreens may have run during the delay; these levels then belong to an older
  // session.
  if (session != _screensSession) co_return;
  for (const LevelUpData& entry : levelUpData) {
    // Levels with items, items, none, items give two screens: the third entry ends the loop and
    // the fourth is not looked at.
    if (!entry.ShownItems) break;
    StartCoroutine(WaitToShowScreen([this, entry] { CreateLevelUpScreen(entry); }, session));
  }
}

void ScreenManager::ShowRewardScreen(const std::vector<ItemInfo>& obtainedItems, RewardLabel rewardLabel) {
  if (obtainedItems.empty()) return;
  StartCoroutine(WaitToShowScreen(
      [this, obtainedItems, rewardLabel] { CreateRewardScreen(obtainedItems, rewardLabel); }, _screensSession));
}

// The first check is immediate, later ones follow every SCREEN_CHECK_INTERVAL. Many of these may
// wait together; the flag lets one through at a time.
engine::Routine ScreenManager::WaitToShowScreen(std::function<void()> createScreen, int session) {
  while (session == _screensSession) {
    if (IsMapCanvasActive() && !_rewardScreenShown) {
      // Taken before queueing, not on creation, or another waiting coroutine could pass the same
      // check while this screen is still in the queue.
      _rewardScreenShown = true;
      AddRewardScreenToQueue(std::move(createScreen), session);
      co_return;
    }
    co_await engine::WaitForSeconds{SCREEN_CHECK_INTERVAL};
  }
}

void ScreenManager::AddRewardScreenToQueue(std::function<void()> createScreen, int session) {
  auto action = [this, createScreen = std::move(createScreen), session] {
    // The queue may run this later, so the session is compared once more at the moment of
    // creation.
    if (session == _screensSession) createScreen();
  };
  QueueResolver().AddToQueue(ResolverAction(std::move(action), [] { return true; }, "", 0.0f, 0.0f));
}

void ScreenManager::CreateLevelUpScreen(const LevelUpData& levelUpData) {
  auto screen = CreateUnderCanvas<RewardScreen>(_levelUpScreen);
  if (!screen) {
    // Nothing will close it, so nothing may wait for it.
    _rewardScreenShown = false;
    return;
  }
  _levelUpScreenInstantiated = screen;
  screen->Init(levelUpData, levelUpData.ShownItems, RewardLabel::None);
  _levelUpScreenClosed += screen->OnScreenClosed.Subscribe(this, &ScreenManager::OnLevelUpScreenClosed);
}

void ScreenManager::CreateRewardScreen(const std::vector<ItemInfo>& obtainedItems, RewardLabel rewardLabel) {
  auto screen = CreateUnderCanvas<RewardScreen>(_rewardScreen);
  if (!screen) {
    _rewardScreenShown = false;
    return;
  }
  _rewardScreenInstantiated = screen;
  screen->Init(std::nullopt, obtainedItems, rewardLabel);
  _rewardScreenClosed += screen->OnScreenClosed.Subscribe(this, &ScreenManager::OnRewardScreenClosed);
}

void ScreenManager::OnLevelUpScreenClosed() {
  // The connection belongs to the screen just closed; dropping it keeps old ones from piling up.
  _levelUpScreenClosed.DisconnectAll();
  _rewardScreenShown = false;
}

// After a tutorial fight's reward the map tutorial is asked for first, and only then is the flag
// freed for the next screen.
void ScreenManager::OnRewardScreenClosed() {
  _rewardScreenClosed.DisconnectAll();
  if (_rewardScreenInstantiated && _rewardScreenInstantiated->RewardLabel() == RewardLabel::TutorialFightReward)
    StartMapTutorialIfDue();
  _rewardScreenShown = false;
}

void ScreenManager::StartMapTutorialIfDue() {
  Tutorials* tutorials = Tutorials::Live();
  if (!tutorials || !tutorials->TutorialsEnabled()) return;
  if (tutorials->HasTutorialBeenPlayed(TutorialID::OnMap)) return;
  tutorials->InstantiateTutorial(TutorialID::OnMap, false);
}

void ScreenManager::ClearPendingScreens() {
  // A screen announced in session 0 now finds 1, so neither its coroutine nor its queued action
  // will create it.
  ++_screensSession;
  CloseWithoutNews(_rewardScreenInstantiated, _rewardScreenClosed);
  CloseWithoutNews(_levelUpScreenInstantiated, _levelUpScreenClosed);
  // Freed by hand: the close handlers were disconnected, and a stale queued screen will never be
  // made or closed.
  _rewardScreenShown = false;
}

void ScreenManager::CloseWithoutNews(engine::Ref<RewardScreen>& screen, engine::Connections& closed) {
  if (!IsAlive(screen)) return;
  // Disconnected before closing, so that the close handlers do not run and no map tutorial starts
  // from a forced close.
  closed.DisconnectAll();
  screen->Close();
  screen.Reset();
}

}  // namespace game
