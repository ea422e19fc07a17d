/*
 * Requests the starter pack from the backend behind a loading pop-up and ends on the player's
 * first tap after it arrives. A failure shows an error and asks again on the next tap, until the
 * attempts run out and the step is abandoned. The attempt count is the state that links the
 * request with its error handler.
 */
#include "Scripts/Tutorial/Actions/TutorialStarterPackAction.h"

#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "input/Touch.h"

namespace game {

namespace {

using PopUpType = ScreenManager::PopUpType;
constexpr const char* kSomethingWentWrong = "Something went wrong.";

}  // namespace

void TutorialStarterPackAction::StartAction() {
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  ObtainStarterPack();
}

void TutorialStarterPackAction::ObtainStarterPack() {
  // Counted before the request, so OnError sees the number of attempts including the one that
  // failed: with a limit of 3, the third failure abandons.
  ++_attempts;
  engine::Log::Info("[TUTORIALS] Starter pack tut, obtaining special reward!!!");
  ScreenManager::Instance()->OpenPopUp(PopUpType::Loading, std::nullopt);
  const auto self = Self<TutorialStarterPackAction>();
  PlayFabManager::Instance()->ObtainSpecialReward(
      EnumName(TutorialID::StarterPack), RewardLabel::StarterPack,
      [self] {
        if (self) self->OnSuccesfullyObtained();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnError(error);
      });
}

void TutorialStarterPackAction::OnSuccesfullyObtained() {
  engine::Log::Info("[TUTORIALS] Starter pack tut, succesfully obtained starter pack!!!");
  ScreenManager::Instance()->HidePopUp(PopUpType::Loading);
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  if (OnTapAnimation) OnTapAnimation->gameObject().SetActive(true);
  // Subscribed only once the pack is there, so taps made during loading do not finish the step.
  // Exit drops the connection.
  _tap = input::Touch::OnFingerTap().Subscribe(this, &TutorialStarterPackAction::OnFingerTap);
}

void TutorialStarterPackAction::OnFingerTap(const input::Finger&) {
  ScreenManager::Instance()->HideRewardScreen();
  OnActionFinishedInvoke();
}

void TutorialStarterPackAction::OnError(const backend::BackendError&) {
  engine::Log::Error("[TUTORIALS] Starter pack tut, error obtained starter pack!!!");
  ScreenManager& screens = *ScreenManager::Instance();
  screens.HidePopUp(PopUpType::Loading);
  // The last pop-up gets a lifetime because RetryAfterError, which takes down the earlier ones,
  // will not run after this.
  if (_attempts >= MAX_REWARD_ATTEMPTS) {
    // Under an overlay that waits for a pack that never comes, the player could do nothing.
    screens.OpenPopUp(PopUpType::ErrorPopup, kSomethingWentWrong, true, ERROR_POPUP_LIFETIME);
    Abandon("the starter pack could not be had after " + std::to_string(_attempts) + " attempts");
    return;
  }
  screens.OpenPopUp(PopUpType::ErrorPopup, kSomethingWentWrong);
  StartCoroutine(BindNextTap([this] { RetryAfterError(); }));
}

// The error is hidden before the new request puts the loading pop-up up again.
void TutorialStarterPackAction::RetryAfterError() {
  ScreenManager::Instance()->HidePopUp(PopUpType::ErrorPopup);
  ObtainStarterPack();
}

void TutorialStarterPackAction::Exit() {
  _tap.Disconnect();
  if (OnTapAnimation) OnTapAnimation->gameObject().SetActive(false);
}

}  // namespace game
