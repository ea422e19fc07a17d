/*
 * Runs the AR scene's canvas as a set of pages: events from the scanning and fight controllers
 * call swap methods, which record the page in _currentPageNumber and let SetUIVisibility hide
 * everything before showing what the page needs. The run-away prompt and the tutorial's hiding
 * change what is visible but not that number, so the page underneath can be restored. The end page
 * is instantiated by a delayed coroutine, and _fightEnded shuts the run-away prompt out from the
 * moment the end is announced. Low light, destroyed items and the invasion display are handled
 * beside the pages.
 */
#include "Scripts/AR/ARGameCanvasController.h"

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARObjectAligner.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/DestroyedItemPopup.h"
#include "Scripts/AR/EndScreenPage.h"
#include "Scripts/AR/ScanEffectController.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Core/Timers/TimerDisplay.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Manager/XRManager.h"
#include "Scripts/UI/Extentions/Widgets/UISmoothProgressBar.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "engine/Find.h"
#include "engine/Log.h"

namespace game {

using Page = GameCanvasPageNumber;

namespace {

// An unset object is skipped, so a canvas that lacks one of the pages still runs through the
// others.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// The phase's pop-ups are shown and hidden many times, so hiding only deactivates them.
void ShowPopup(const engine::Ref<SimplePopup>& popup, bool on) {
  if (!popup) return;
  if (on) popup->Show();
  else popup->gameObject().SetActive(false);
}

}  // namespace

void ARGameCanvasController::Awake() {
  // References already set are kept. This has to be done before OnEnable, because Subscribe passes
  // over a controller that is still null.
  if (!_arScanningController) _arScanningController = engine::FindObjectOfType<ARScanningController>();
  if (!_scanEffectController) _scanEffectController = engine::FindObjectOfType<ScanEffectController>();
  if (!_arFightController) _arFightController = engine::FindObjectOfType<ARFightController>();
  // Closing one of these pop-ups must not destroy it either, since a later page shows the same
  // object again.
  for (const auto& popup : {_timeoutPage, _runAwayRequestPage, _NoCameraAccessPage})
    if (popup) popup->SetDestroyOnClose(false);
}

void ARGameCanvasController::OnEnable() { Subscribe(true); }
void ARGameCanvasController::OnDisable() { Subscribe(false); }

void ARGameCanvasController::Subscribe(bool on) {
  if (on) {
    // The flag keeps a second enable from adding the scan handlers twice. _listenedScanning
    // remembers the object subscribed to, so the removal below reaches that one even if
    // _arScanningController has changed since.
    if (_arScanningController && !_scanEventsHeard) {
      auto& s = *_arScanningController;
      s.OnDoneInitWait.Add(this, &ARGameCanvasController::SwapToScanning);
      s.OnSpawnCreated.Add(this, &ARGameCanvasController::IncreaseScannerProgress);
      s.OnDoneSpawning.Add(this, &ARGameCanvasController::SwapChooseArea);
      s.OnSpawnChosen.Add(this, &ARGameCanvasController::SwaptoAlignPage);
      s.OnSpawnAligned.Add(this, &ARGameCanvasController::SwapToCountDown);
      s.OnTimeout.Add(this, &ARGameCanvasController::SwapToTimeOutPage);
      s.OnCameraAccessNotGiven.Add(this, &ARGameCanvasController::SwapToNoCameraAccessGivenPage);
      s.OnStartFight.Add(this, &ARGameCanvasController::SwapToFight);
      _listenedScanning = _arScanningController;
      _scanEventsHeard = true;
    }
    if (_arFightController && !_listenedFight) {
      _arFightController->OnFightEnd.Add(this, &ARGameCanvasController::SetEndPage);
      _listenedFight = _arFightController;
    }
    // These three events are not tied to a controller found in the scene and have no guard of
    // their own, so Subscribe(true) and Subscribe(false) have to alternate, as OnEnable and
    // OnDisable do.
    ARObjectAligner::OnAlignUpdate().Add(this, &ARGameCanvasController::AlienArrowDirection);
    DataEvents::OnItemDestroyed().Add(this, &ARGameCanvasController::DisplayItemDestroyedPopup);
    XRManager::OnLowLightCheck().Add(this, &ARGameCanvasController::LowLightCheck);
    return;
  }
  if (_listenedScanning && _scanEventsHeard) {
    auto& s = *_listenedScanning;
    s.OnDoneInitWait.Remove(this, &ARGameCanvasController::SwapToScanning);
    s.OnSpawnCreated.Remove(this, &ARGameCanvasController::IncreaseScannerProgress);
    s.OnDoneSpawning.Remove(this, &ARGameCanvasController::SwapChooseArea);
    s.OnSpawnChosen.Remove(this, &ARGameCanvasController::SwaptoAlignPage);
    s.OnSpawnAligned.Remove(this, &ARGameCanvasController::SwapToCountDown);
    s.OnTimeout.Remove(this, &ARGameCanvasController::SwapToTimeOutPage);
    s.OnCameraAccessNotGiven.Remove(this, &ARGameCanvasController::SwapToNoCameraAccessGivenPage);
    s.OnStartFight.Remove(this, &ARGameCanvasController::SwapToFight);
  }
  _listenedScanning = {};
  _scanEventsHeard = false;
  if (_listenedFight) _listenedFight->OnFightEnd.Remove(this, &ARGameCanvasController::SetEndPage);
  _listenedFight = {};
  ARObjectAligner::OnAlignUpdate().Remove(this, &ARGameCanvasController::AlienArrowDirection);
  DataEvents::OnItemDestroyed().Remove(this, &ARGameCanvasController::DisplayItemDestroyedPopup);
  XRManager::OnLowLightCheck().Remove(this, &ARGameCanvasController::LowLightCheck);
}

void ARGameCanvasController::Start() {
  ToggleWebButton(false);  // the fight controller opens the web's gate once the alien is weakened
  // This page stays until the scanning controller's OnDoneInitWait brings SwapToScanning.
  SwapToInitScan();
}

// ---- pages ----

void ARGameCanvasController::SetUIVisibility(const std::vector<Page>& pages) {
  // Everything goes off first, so a page missing from the list ends up hidden and an empty list
  // clears the canvas. The end page is not among these objects; EndPageRoutine creates it.
  for (const auto& page : {_waitingBeforeScanPage, _scanUI, _directUI, _chooseSpawnPage, _alignPage, _countDownPage, _gameUI})
    ShowObject(page, false);
  for (const auto& popup : {_timeoutPage, _NoCameraAccessPage, _runAwayRequestPage}) ShowPopup(popup, false);
  for (const Page page : pages) {
    switch (page) {
      case Page::InitScan: ShowObject(_waitingBeforeScanPage, true); break;
      case Page::ScanUI: ShowObject(_scanUI, true); break;
      case Page::DirectUI: ShowObject(_directUI, true); break;
      case Page::ChooseSpawnPage: ShowObject(_chooseSpawnPage, true); break;
      case Page::AlignPage: ShowObject(_alignPage, true); break;
      case Page::CountDown: ShowObject(_countDownPage, true); break;
      case Page::GameUI: ShowObject(_gameUI, true); break;
      case Page::TimeoutPage: ShowPopup(_timeoutPage, true); break;
      case Page::RunAway: ShowPopup(_runAwayRequestPage, true); break;
      case Page::NoCamAccess: ShowPopup(_NoCameraAccessPage, true); break;
      case Page::None:
      case Page::EndPage: break;
    }
  }
}

// The recorded page and the objects shown are given separately because they can differ: the align
// page is one page but needs both _directUI and _alignPage.
void ARGameCanvasController::SetPage(Page page, std::vector<Page> shown) {
  _currentPageNumber = page;
  SetUIVisibility(shown);
}

bool ARGameCanvasController::IsScanningTutorialPlaying() const {
  // Without a live Tutorials object no tutorial counts as playing, and the pages swap as usual.
  const Tutorials* tutorials = Tutorials::Live();
  return tutorials && tutorials->IsTutorialPlaying(TutorialID::Scanning);
}

void ARGameCanvasController::SwapToInitScan() { SetPage(Page::InitScan, {Page::InitScan}); }
void ARGameCanvasController::SwapToScanning() { SetPage(Page::ScanUI, {Page::ScanUI}); }
void ARGameCanvasController::SwapToDirect() { SetPage(Page::DirectUI, {Page::DirectUI}); }

void ARGameCanvasController::SwapChooseArea() {
  // While the scanning tutorial plays, the event changes neither the visible objects nor
  // _currentPageNumber. SwaptoAlignPage does the same, but the countdown and the fight have no
  // such check.
  if (IsScanningTutorialPlaying()) return;
  SetPage(Page::ChooseSpawnPage, {Page::ChooseSpawnPage});
}

void ARGameCanvasController::SwaptoAlignPage() {
  if (IsScanningTutorialPlaying()) return;
  SetPage(Page::AlignPage, {Page::DirectUI, Page::AlignPage});
}

void ARGameCanvasController::SwapToCountDown(int time) {
  SetPage(Page::CountDown, {Page::CountDown});
  // An earlier countdown is stopped first, or two routines would write their numbers into the same
  // text.
  if (_countDownRoutine) StopCoroutine(_countDownRoutine);
  _countDownRoutine = StartCoroutine(CountDownRoutine(time));
}

engine::Routine ARGameCanvasController::CountDownRoutine(int time) {
  SoundManager::Instance()->PlayOneShotSFX("fight_countdown");
  // Zero is shown for a second too, so a time of 3 shows 3, 2, 1, 0 and takes about four seconds.
  // The routine changes no page at its end; the scanning controller's OnStartFight does that.
  for (int n = time; n >= 0; --n) {
    if (_countDownText) _countDownText->SetText(std::to_string(n));
    co_await engine::WaitForSeconds{1.0};
  }
}

void ARGameCanvasController::SwapToTimeOutPage() {
  // A second timeout while the page is already up must not overwrite the stored page, or ScanAgain
  // would lead back to the timeout page itself.
  if (_currentPageNumber != Page::TimeoutPage) _pageBeforeTimeout = _currentPageNumber;
  SetPage(Page::TimeoutPage, {Page::TimeoutPage});
}

void ARGameCanvasController::ScanAgain() {
  if (_currentPageNumber != Page::TimeoutPage) return;
  // With no page stored, the way back is the initial scan page. The align page is restored with
  // its two objects, as SwaptoAlignPage shows it.
  const Page back = _pageBeforeTimeout == Page::None ? Page::InitScan : _pageBeforeTimeout;
  if (back == Page::AlignPage) SetPage(back, {Page::DirectUI, Page::AlignPage});
  else SetPage(back, {back});
  // Called after the page is restored, so that a swap caused by the new scan is not overwritten by
  // the old page.
  if (_arScanningController) _arScanningController->ScanAgain();
}

void ARGameCanvasController::SwapToNoCameraAccessGivenPage() { SetPage(Page::NoCamAccess, {Page::NoCamAccess}); }

// The position the event carries is not needed here. The invasion display is filled with no
// outcome yet, which shows the timer and the aliens remaining.
void ARGameCanvasController::SwapToFight(glm::vec3) {
  SetPage(Page::GameUI, {Page::GameUI});
  if (_scanEffectController) _scanEffectController->SetEffectActive(false, false);
  SetInvasionUI(std::nullopt);
}

void ARGameCanvasController::TurnOnRunAwayPage() {
  if (_fightEnded) return;
  _isRunAwayPageOpen = true;
  // Calls SetUIVisibility and not SetPage, so _currentPageNumber still names the page beneath.
  // Opened over GameUI, the prompt hides it, and TurnOffRunAwayPage brings GameUI back.
  SetUIVisibility({Page::RunAway});
}

void ARGameCanvasController::TurnOffRunAwayPage() {
  // Once the fight has ended, closing the prompt must not bring the game's page back over the end
  // sequence.
  if (_fightEnded) return;
  _isRunAwayPageOpen = false;
  if (_currentPageNumber == Page::AlignPage) SetUIVisibility({Page::DirectUI, Page::AlignPage});
  else SetUIVisibility({_currentPageNumber});
}

// Leaves _currentPageNumber alone, so the page counts as current even while nothing is visible.
void ARGameCanvasController::TutorialHideAllWindows() { SetUIVisibility({}); }

void ARGameCanvasController::TutorialSetSideArrows(bool visible) {
  ShowObject(_directUI, visible);
  ShowObject(_leftArrow, visible);
  ShowObject(_rightArrow, visible);
  ShowObject(_upArrow, !visible);
  ShowObject(_DownArrow, !visible);
}

// Stops a timeout or missing camera access from swapping the page; the other scan events stay
// connected. Disabling and enabling the canvas connects both again, because Subscribe(true) adds
// the full set.
void ARGameCanvasController::HideScanUI() {
  if (!_listenedScanning) return;
  _listenedScanning->OnTimeout.Remove(this, &ARGameCanvasController::SwapToTimeOutPage);
  _listenedScanning->OnCameraAccessNotGiven.Remove(this, &ARGameCanvasController::SwapToNoCameraAccessGivenPage);
}

// ---- the rest of the canvas ----

void ARGameCanvasController::LowLightCheck(bool isLow) { ShowObject(_lowLightNotification, isLow); }

void ARGameCanvasController::IncreaseScannerProgress(int progress, int maximum) {
  if (!_scannerProgressBar) return;
  // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A maximum
  // of zero or less counts as complete and fills the bar without dividing.
  const float fill = maximum > 0 ? static_cast<float>(progress) / static_cast<float>(maximum) : 1.0f;
  _scannerProgressBar->UpdateBarSmooth(fill, _progressScanFillSpeed);
}

void ARGameCanvasController::AlienArrowDirection(const std::string& direction) {
  // The arrows' parent page is switched on for whatever direction comes in, "found" included,
  // which then turns all four arrows off. "behind" lights left and right together, and an unknown
  // word leaves the arrows as they were.
  ShowObject(_directUI, true);
  if (direction == "up") DisplayArrow(true, false, false, false);
  else if (direction == "down") DisplayArrow(false, true, false, false);
  else if (direction == "left") DisplayArrow(false, false, true, false);
  else if (direction == "right") DisplayArrow(false, false, false, true);
  else if (direction == "behind") DisplayArrow(false, false, true, true);
  else if (direction == "found") DisplayArrow(false, false, false, false);
}

void ARGameCanvasController::DisplayArrow(bool up, bool down, bool left, bool right) {
  ShowObject(_upArrow, up);
  ShowObject(_DownArrow, down);
  ShowObject(_leftArrow, left);
  ShowObject(_rightArrow, right);
}

void ARGameCanvasController::SetEndPage(bool isDead, EndPageType pageType, const std::string& statusText,
                                        const std::string& outcomeText, const std::string& buttonText,
                                        const std::function<void()>& buttonAction) {
  // While an end sequence is running, a further end event is dropped and the first result stands.
  if (_endPageRoutine.IsRunning()) return;
  // Set here and not when the page appears, so the run-away prompt is already locked during the
  // delay before it.
  _fightEnded = true;
  _endPageRoutine = StartCoroutine(EndPageRoutine(isDead, pageType, statusText, outcomeText, buttonText, buttonAction));
}

// Text and action are taken by value because the coroutine goes on after SetEndPage has returned,
// when the caller's references may be gone.
engine::Routine ARGameCanvasController::EndPageRoutine(bool isDead, EndPageType pageType, std::string statusText,
                                                       std::string outcomeText, std::string buttonText,
                                                       std::function<void()> buttonAction) {
  if (_cirlceScrollCollider) _cirlceScrollCollider->SetEnabled(false);
  if (isDead) {
    if (_brokenScreenFX) engine::Instantiate(_brokenScreenFX, engine::RefTo(&gameObject()));
    SoundManager::Instance()->PlayOneShotSFX("sfx_glassshatter");
  }
  // Death, kill and capture each have their own delay before the page covers the scene; other page
  // types wait a single frame.
  switch (pageType) {
    case EndPageType::PlayerDeath: co_await engine::WaitForSeconds{_playerDeathPageDelay}; break;
    case EndPageType::AlienDeathPage: co_await engine::WaitForSeconds{_alienDeathPageDelay}; break;
    case EndPageType::AlienCaughtPage: co_await engine::WaitForSeconds{_alienCaughtPageDelay}; break;
    default: co_await engine::NextFrame{}; break;
  }
  // Recorded after the delay, just as the remaining pages and pop-ups are cleared to make room for
  // the end page.
  _currentPageNumber = Page::EndPage;
  SetUIVisibility({});
  if (_EndScreenPrefab) {
    auto page = engine::Instantiate(_EndScreenPrefab, engine::RefTo(&gameObject()));
    _endPageInstantiated = page ? page->GetComponent<EndScreenPage>() : engine::Ref<EndScreenPage>{};
  }
  if (_endPageInstantiated) {
    auto& endPage = *_endPageInstantiated;
    endPage.SetPageType(pageType);
    endPage.SetPageText(pageType, statusText, outcomeText);
    endPage.Show();
    // After Show, whose enable step would otherwise lock the button again.
    endPage.SetActionButton(buttonText, std::move(buttonAction), _endPageButtonEnabled);
    endPage.PlayPageSound(pageType);
  }
  _endPageRoutine = {};
}

void ARGameCanvasController::ToggleEndScreenButton(bool enabled) {
  // Remembered even when there is no page yet: a call during the delay takes effect when
  // EndPageRoutine passes the value to SetActionButton.
  _endPageButtonEnabled = enabled;
  if (!_endPageInstantiated) {
    engine::Log::Info("[ARGameCanvas] end page not instantiated");
    return;
  }
  if (_endPageInstantiated->ActionButton()) _endPageInstantiated->ActionButton()->SetInteractable(enabled);
}

void ARGameCanvasController::SetUpErrorScreen(const std::string& message) {
  if (!_ErrorScreenPrefab) return;
  auto screen = engine::Instantiate(_ErrorScreenPrefab, engine::RefTo(&gameObject()));
  auto popup = screen ? screen->GetComponent<SimplePopup>() : engine::Ref<SimplePopup>{};
  if (!popup) return;
  popup->SetText(message);
  popup->Show();
}

void ARGameCanvasController::DisplayItemDestroyedPopup(const std::vector<ItemInfo>& items) {
  if (!_destroyedItemPopupPrefab) return;
  auto popup = engine::Instantiate(_destroyedItemPopupPrefab, engine::RefTo(&gameObject()));
  // Another event creates another pop-up, and this field then refers to the newest one.
  _destroyItemPopup = popup ? popup->GetComponent<DestroyedItemPopup>() : engine::Ref<DestroyedItemPopup>{};
  if (!_destroyItemPopup) return;
  _destroyItemPopup->SetItemInfo(items);
  _destroyItemPopup->Show();
}

void ARGameCanvasController::ResetScene() {
  // The restart spans many frames, so a second request in that time is refused; two routines would
  // switch XR off and on against each other.
  if (_restartSceneRoutine.IsRunning()) {
    engine::Log::Warning("[Controller] restart in process");
    return;
  }
  _restartSceneRoutine = StartCoroutine(RestartScene());
}

engine::Routine ARGameCanvasController::RestartScene() {
  const auto idle = [] { return !XRManager::Instance()->IsProcessing(); };
  XRManager::Instance()->SetXRActiveStatus(false, {});
  // Each switch has to finish before the next step: XR goes off, then on again, and the scene is
  // loaded once XRManager has stopped processing.
  co_await engine::WaitUntil{idle};
  XRManager::Instance()->SetXRActiveStatus(true, {});
  co_await engine::WaitUntil{idle};
  SceneLoader::LoadScene(SceneLoader::Scenes::ARScene, true, true, SceneLoader::Scenes::ARScene);
  _restartSceneRoutine = {};
}

// No outcome means the invasion fight is still running, true means won and false means lost.
// Without a current invasion the whole display is hidden, whatever the outcome.
void ARGameCanvasController::SetInvasionUI(std::optional<bool> outcome) {
  _invasionOutcome = outcome;
  const auto& invasion = RuntimeSharedVariables::LastInvasionInfo();
  if (!invasion) {
    if (_invasionsUI) _invasionsUI->gameObject().SetActive(false);
    return;
  }
  if (_invasionsUI) _invasionsUI->gameObject().SetActive(true);
  // The timer is looked up once; later calls, such as the one with the outcome, find it assigned
  // and leave it running. If the hub has no timer, the error is logged and the rest of the display
  // is still filled in.
  if (_invasionTimer && !_invasionTimer->AssignedTimer) {
    const auto timer = TimerManager::Instance()->GetTimerById(TimerType::Hub, invasion->HubInvasionId);
    if (!timer) {
      engine::Log::Error("[ArGameCanvasController] cannot find timer for the invaded hub " + invasion->HubInvasionId + "!");
    } else {
      _invasionTimer->Init(timer, false);
      _invasionTimer->StartRunning();
    }
  }
  if (_invasionAlienCount) _invasionAlienCount->SetText(std::to_string(invasion->InvasionAliensRemain));
  // Beyond this point the display turns from running to decided: the timer is paused and hidden
  // along with the count, and the result takes their place.
  if (!outcome) return;
  if (_invasionTimer) {
    if (_invasionTimer->AssignedTimer) _invasionTimer->AssignedTimer->Pause();
    _invasionTimer->gameObject().SetActive(false);
  }
  if (_invasionAlienCount) _invasionAlienCount->gameObject().SetActive(false);
  // Sprite and texts all follow the same flag, so the won and lost texts are never switched on
  // together.
  if (_invasionsUI) _invasionsUI->SetSprite(*outcome ? _invasionWon : _invasionLost);
  if (_invasionWonText) _invasionWonText->gameObject().SetActive(*outcome);
  if (_invasionLostText) _invasionLostText->gameObject().SetActive(!*outcome);
}

}  // namespace game
