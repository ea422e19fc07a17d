/*
 * Runs the weaken-and-catch lesson as a chain of callbacks. StartAction points at the web, and
 * three narrator taps lead to StartWeakening. The alien's weakened signal opens the choice of the
 * web, and the throw's outcome leads to a retry, a second round or the reward.
 * _alienBrokeFreeAlready tells the two rounds apart: it decides the chance a slotted web gets and
 * which of the alien's signals is awaited. Update and LateUpdate run beside the chain, gated by
 * _countNonActivityTime and _followGalleryItem. Init has to succeed first, as the steps mostly use
 * its references unchecked.
 */
#include "Scripts/Tutorial/Actions/TutorialCombatAction4.h"

#include "Scripts/AR/ARFightController.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Tutorial/TutorialArrowController.h"
#include "Scripts/UI/CombatHUD/CircularGallery.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Alien/States/IdleRotationState.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "Scripts/Units/Weapons/Web.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

namespace {
constexpr const char* kLog = "[TutorialCombatAction4] - ";
// Key of the delayed call that lets the alien attack. StopWeakening cancels by the same key, so
// both uses have to share this constant.
constexpr const char* kAlienMayAttack = "alien may attack";
constexpr const char* kAfterBrokeWeb = "after broke web";
}  // namespace

// Each lookup may abandon the tutorial, so the state is tested before the next one. The thrower
// comes last because it is read from the player that the base Init found.
void TutorialCombatAction4::Init(TutorialPlayer& tutorialPlayer) {
  TutorialFightAction::Init(tutorialPlayer);
  if (Abandoned()) return;
  _gallery = GetComponentReference<CircularGallery>();
  if (Abandoned()) return;
  _arFightController = GetComponentReference<ARFightController>();
  if (Abandoned()) return;
  _throwableGun = engine::Ref<ThrowableGun>(dynamic_cast<ThrowableGun*>(_playerEntity->ThrowableGunObject().Get()));
  if (!_throwableGun) Abandon("the player has no thrower to throw the web with");
}

void TutorialCombatAction4::StartAction() {
  gameObject().SetActive(true);
  SetAlienAbleToAttack(false);
  // GalleryItem writes _selectedIndex only on a match, so the index is used further down only
  // after the item itself has been tested.
  _selectedItem = GalleryItem(*_gallery, CAPORT_ID, _selectedIndex);
  if (!_selectedItem) {
    // Without the web at hand the catch cannot be taught: the fight goes on as an ordinary one.
    engine::Log::Error(std::string(kLog) + "The web (" + CAPORT_ID + ") is not among the fight's items");
    Abandon("the web is not among the fight's items");
    return;
  }
  SetShown(_blackBackground, true);
  if (_arrowAnimation) {
    InitTutorialObject(*_arrowAnimation, CentreOf(*_selectedItem));
    _arrowAnimation->SetArrowRotation(ARROW_ROT1);
    _arrowAnimation->SetArrowOffset(ARROW_OFFSET1);
  }
  _gallery->ShowItem(_selectedIndex);
  SetShown(_itemCutout, true);
  _followGalleryItem = true;
  if (_playerEntity->IsShieldUp()) _playerEntity->Unblock();
  // The taps are nested so that each is bound only once the one before has come. The first hides
  // the arrow, the second lifts the black background, and the third starts the fight.
  StartCoroutine(BindNextTap([this] {
    SetShown(_arrowAnimation, false);
    _tutorialPlayer->MoveToNextNarratorText();
    StartCoroutine(BindNextTap([this] {
      SetShown(_blackBackground, false);
      _tutorialPlayer->MoveToNextNarratorText();
      StartCoroutine(BindNextTap([this] { StartWeakening(); }));
    }));
  }));
}

// Entered from the third tap and again after every idle warning. It can subscribe afresh each time
// because WarnIdlePlayer has gone through StopWeakening before.
void TutorialCombatAction4::StartWeakening() {
  SetShown(_itemCutout, false);
  _tutorialPlayer->SetBlackBackground(false, true);
  _followGalleryItem = false;
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  // An alien weakened already (hurt while the HUD was shown) never says so again.
  if (_alienEntity->IsWeakened()) {
    OnAlienWeakened();
    return;
  }
  // The count has to start from zero: after a warning it still stands at the limit or above, 7
  // seconds by default, and the next Update would warn again at once.
  _nonActivityTime = 0.0f;
  _countNonActivityTime = true;
  _idleRotationState->WaitTime = _alienAttackInterval;
  _alienDamageTaken = _alienEntity->OnDamageTaken.Subscribe(this, &TutorialCombatAction4::OnAlienDamageTaken);
  _alienWeakened = _alienEntity->OnWeakened.Subscribe(this, &TutorialCombatAction4::OnAlienWeakened);
  // The alien is still held back here and is let go only after this delay, 1 second by default.
  Invoke(kAlienMayAttack, _alienAttackDelayed, [this] { SetAlienAbleToAttack(true); });
}

// Adds up the time since the last hit. With the default of 7 seconds, a hit at 6.9 puts the sum
// back to zero, and without one the first frame to reach 7 warns.
void TutorialCombatAction4::Update() {
  if (!_countNonActivityTime) return;
  _nonActivityTime += static_cast<float>(engine::Time::deltaTime());
  if (_nonActivityTime >= _nonActivityWarningTime) WarnIdlePlayer();
}

void TutorialCombatAction4::WarnIdlePlayer() {
  // Stopping comes first: it ends the count, which would otherwise warn again on every frame, and
  // holds the alien back while the player reads.
  StopWeakening();
  _tutorialPlayer->SetBlackBackground(false, false);
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->SetOptionalText(3);
  StartCoroutine(BindNextTap([this] { StartWeakening(); }));
}

void TutorialCombatAction4::OnAlienDamageTaken(float, float) { _nonActivityTime = 0.0f; }

// Undoes what StartWeakening set up. The pending release has to be cancelled as well, or it would
// let the alien attack in the middle of the narrator's text.
void TutorialCombatAction4::StopWeakening() {
  _alienDamageTaken.Disconnect();
  _alienWeakened.Disconnect();
  _countNonActivityTime = false;
  CancelInvoke(kAlienMayAttack);
  SetAlienAbleToAttack(false);
}

// Reached from the alien's signal, directly from StartWeakening, and after the delay that follows
// a broken web. The tap hint is hidden because the button over the web leads on from here, not a
// tap on the narrator.
void TutorialCombatAction4::OnAlienWeakened() {
  StopWeakening();
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->MoveToNextNarratorText();
  if (_tutorialPlayer->NarratorFrame) _tutorialPlayer->NarratorFrame->SetTapToContinueVisibility(false);
  SetShown(_blackBackground, true);
  SetShown(_onTapAnimation, true);
  SetShown(_itemButton, true);
  // This method runs again for the second round, and the flag keeps the thrower's signals from
  // being subscribed twice.
  if (!_throwableGunEventsBinded) {
    _throwableGunEventsBinded = true;
    _ammoSlotted = _throwableGun->OnAmmoSlotted.Subscribe(this, &TutorialCombatAction4::OnAmmoSlotted);
    _thrown = _throwableGun->OnThrown.Subscribe(this, &TutorialCombatAction4::OnThrown);
  }
  _followGalleryItem = true;
}

// Also called by OnUnsuccesfullThrow to repeat a missed throw.
void TutorialCombatAction4::OnCaportClick() {
  SetShown(_itemButton, false);
  StartCoroutine(SwapToWebWhenFree());
  SetShown(_onTapAnimation, false);
  SetShown(_caportAnimation, true);
  SetShown(_blackBackground, false);
  // The first round waits for the alien to break free, the second for the catch. A miss
  // disconnects both, so a repeated call leaves one subscription.
  if (_alienBrokeFreeAlready)
    _alienCaught = _alienEntity->OnCaught.Subscribe(this, &TutorialCombatAction4::OnAlienCaught);
  else
    _alienBreakWeb = _alienEntity->OnBreakWeb.Subscribe(this, &TutorialCombatAction4::OnBreakWeb);
}

// A weapon still busy with its last shot refuses the swap, and the tutorial's button over the web is
// gone by then: the web is taken in hand once the weapon is free.
engine::Routine TutorialCombatAction4::SwapToWebWhenFree() {
  double waited = 0.0;
  // Player and gun are read anew each frame. If there is no gun in hand, nothing has to be waited
  // for and the swap follows at once.
  while (_playerEntity && _playerEntity->ActiveGun() && !_playerEntity->ActiveGun()->CanUse()) {
    if (waited > SWAP_WAIT_SECONDS) {
      Abandon("the weapon in hand never finished its shot to let the web in");
      co_return;
    }
    co_await engine::NextFrame{};
    waited += engine::Time::deltaTime();
  }
  _arFightController->SwapToThrowable(CAPORT_ID);
}

// The first web is bound to fail, so that the player sees the alien break free; after that every
// web catches.
void TutorialCombatAction4::OnAmmoSlotted(const engine::Ref<BaseThrowable>& throwable) {
  // Other throwables pass through here untouched and keep their own chance.
  auto* web = dynamic_cast<Web*>(throwable.Get());
  if (!web) return;
  // The previous web's miss signal is dropped before the new one is bound, so that only the web
  // now in hand reports a miss.
  _webMissed.Disconnect();
  _web = engine::Ref<Web>(web);
  // The chance depends on the break-free, not on the number of throws: if the first web misses the
  // alien, the next one still gets 0, and only after OnBreakWeb does a web get 1.
  _web->SetCatchChance(_alienBrokeFreeAlready ? 1.0f : 0.0f);
  _webMissed = _web->OnUnsuccesfullThrow.Subscribe(this, &TutorialCombatAction4::OnUnsuccesfullThrow);
}

// The narrator stays hidden while the web flies; the handlers of a miss or a break-free bring it
// back.
void TutorialCombatAction4::OnThrown() {
  SetShown(_caportAnimation, false);
  _tutorialPlayer->SetNarratorFrameVisibility(false);
}

// The alien's own break-free plays on through its animation; the selection comes back after it.
void TutorialCombatAction4::OnBreakWeb(std::function<void()>) {
  _alienBreakWeb.Disconnect();
  // Set before the delay, so that the web slotted in the next round already gets the sure chance.
  _alienBrokeFreeAlready = true;
  Invoke(kAfterBrokeWeb, _afterBrokeWebDelay, [this] { OnAlienWeakened(); });
}

// Both outcome connections go because OnCaportClick makes the one it needs again. The thrower's
// own signals stay connected, as the repeated throw relies on them.
void TutorialCombatAction4::OnUnsuccesfullThrow() {
  _webMissed.Disconnect();
  _alienCaught.Disconnect();
  _alienBreakWeb.Disconnect();
  if (_tutorialPlayer->NarratorFrame) _tutorialPlayer->NarratorFrame->SetTapToContinueVisibility(true);
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->SetOptionalText(4);
  _tutorialPlayer->SetBlackBackground(false, false);
  StartCoroutine(BindNextTap([this] {
    _tutorialPlayer->SetNarratorFrameVisibility(false);
    _tutorialPlayer->SetBlackBackground(false, true);
    OnCaportClick();
  }));
}

void TutorialCombatAction4::OnAlienCaught() {
  // Tells OnDestroy to leave the web's chance as it is after the catch.
  _caught = true;
  _alienCaught.Disconnect();
  _ammoSlotted.Disconnect();
  _thrown.Disconnect();
  _webMissed.Disconnect();
  AskForReward(1);
}

void TutorialCombatAction4::AskForReward(int ask) {
  auto* backend = PlayFabManager::Instance();
  if (!backend) {
    // With no backend manager another ask would be useless. Passing the last ask's number, 3,
    // skips the retry and goes straight to the error's ending.
    OnRewardError(backend::BackendError{}, REWARD_ASKS);
    return;
  }
  // The answer may come after the step has gone, so the callbacks hold a reference they can test.
  const auto self = Self<TutorialCombatAction4>();
  backend->ObtainSpecialReward(
      REWARD_ID, RewardLabel::TutorialFightReward,
      [self] {
        if (self) self->OnRewardObtained();
      },
      [self, ask](const backend::BackendError& error) {
        if (self) self->OnRewardError(error, ask);
      });
}

void TutorialCombatAction4::OnRewardObtained() {
  ReportTutorialFightEnd();
  OnActionFinishedInvoke();
}

// The reward is asked for again; once that fails too, the fight's end is still reported, so that
// its end button comes on and the caught alien is kept.
void TutorialCombatAction4::OnRewardError(const backend::BackendError& error, int ask) {
  // With three asks, failures of asks 1 and 2 send asks 2 and 3; a failure of ask 3 falls through
  // to the pop-up and the ending.
  if (ask < REWARD_ASKS) {
    engine::Log::Warning(std::string(kLog) + "The first-fight reward failed (ask " + std::to_string(ask) + " of " +
                         std::to_string(REWARD_ASKS) + "), asking again: " + error.ErrorMessage);
    AskForReward(ask + 1);
    return;
  }
  engine::Log::Error(std::string(kLog) + error.ErrorMessage);
  if (ScreenManager::Exist())
    ScreenManager::Instance()->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, std::string(ARFightController::ERROR_TEXT),
                                         true, ERROR_POPUP_SECONDS);
  ReportTutorialFightEnd();
  OnActionFinishedInvoke();
}

void TutorialCombatAction4::ReportTutorialFightEnd() {
  if (_arFightController) _arFightController->NotifyServerAboutTutorialFightEnd();
}

// Copies the item's place every frame, so that the overlay stays on it while the gallery moves.
// Hints not shown at the moment are moved too and are in place when they appear.
void TutorialCombatAction4::LateUpdate() {
  if (!_followGalleryItem || !_selectedItem) return;
  Cover(_itemCutout, *_selectedItem);
  const glm::vec3 at = CentreOf(*_selectedItem);
  if (_onTapAnimation) _onTapAnimation->transform().SetPosition(at);
  if (_itemButton) _itemButton->transform().SetPosition(at);
  if (_arrowAnimation) _arrowAnimation->transform().SetPosition(at);
}

// A web left in hand with the tutorial's chance gets its item's back when the tutorial goes early.
void TutorialCombatAction4::OnDestroy() {
  // The base class first gives the alien and the shield back to the fight; the web's chance is
  // this step's own addition.
  TutorialFightAction::OnDestroy();
  if (!_caught && _web && _web->Stats()) _web->SetCatchChance(_web->Stats()->CatchChance);
}

}  // namespace game
