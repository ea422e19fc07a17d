/*
 * Walks the player through a hub visit: the rewards, the three rooms, two tutorial tasks in the
 * task room, the way out, and two guides at the end. Each method sets up one view and names what
 * leads on, which is a narrator tap through NextTap, a signal from a screen, or a button laid over
 * a real one. The hub screen is found once and kept, while the task room is asked for anew
 * wherever it is needed. Both may go while the player is reading, so they are tested before use,
 * and the tutorial is abandoned if the next view depends on them.
 */
#include "Scripts/Tutorial/Actions/TutorialHubsAction.h"

#include "Scripts/Core/Events/GameplayEvents.h"

namespace game {

// Takes the next link of the chain as a member pointer, so that each step can name its successor
// in one line.
void TutorialHubsAction::NextTap(void (TutorialHubsAction::*then)()) {
  StartCoroutine(BindNextTap([this, then] { (this->*then)(); }));
}

// The overlay stays out of the way here, because the player has to visit the hub on the map. The
// rewards signal is the first event the step reacts to.
void TutorialHubsAction::StartAction() {
  _tutorialPlayer->SetBlackBackground(false, true);
  gameObject().SetActive(true);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  _rewardsObtained = GameplayEvents::OnHubRewardsObtained().Subscribe(this, &TutorialHubsAction::OnAfterHubClicked);
  StartWaitTimeOut("the hub visit's answer", VISIT_TIMEOUT);
}

void TutorialHubsAction::OnAfterHubClicked() {
  // Only the first visit's rewards count; another signal would start the tour a second time.
  _rewardsObtained.Disconnect();
  StartCoroutine(OnAfterHubClickedCo());
}

engine::Routine TutorialHubsAction::OnAfterHubClickedCo() {
  StartWaitTimeOut("the hub visit's reward screen", REWARD_SCREEN_TIMEOUT);
  // The rewards signal may come before its screen exists, so the screen is polled for, with a
  // time-out running in case it never appears.
  co_await engine::WaitUntil{[] { return static_cast<bool>(engine::FindObjectOfType<RewardScreen>()); }};
  StopWaitTimeOut();
  _rewardScreen = GetComponentReference<RewardScreen>();
  _uiHubScreen = GetComponentReference<UIHubScreen>();
  if (!_rewardScreen || !_uiHubScreen) co_return;
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->MoveToTop();
  PlaceOver(_onTapAnimation, _rewardScreen->CloseButton);
  // The player closes the real reward screen, and its own closing signal leads on, not the hint
  // placed over its button.
  _rewardsClosed = _rewardScreen->OnScreenClosed.Subscribe(this, &TutorialHubsAction::OnAfterRewardsClicked);
}

void TutorialHubsAction::OnAfterRewardsClicked() {
  _rewardsClosed.Disconnect();
  SetShown(_onTapAnimation, false);
  SetShown(_blackBackground, true);
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Down);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  // The hub screen may have closed since it was found. The links below repeat this test, as each
  // of them runs only after another wait for the player.
  if (!_uiHubScreen) return Abandon("the hub screen has gone");
  PlaceOver(_hubRoomCutout, _uiHubScreen->OpenJailRoomButton());
  NextTap(&TutorialHubsAction::OnAfterJailShown);
}

void TutorialHubsAction::OnAfterJailShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  if (!_uiHubScreen) return Abandon("the hub screen has gone");
  // One cut-out serves all three rooms and moves from the jail to the heal to the task button, so
  // nothing has to be hidden between the taps.
  PlaceOver(_hubRoomCutout, _uiHubScreen->OpenHealRoomButton());
  NextTap(&TutorialHubsAction::OnAfterHealShown);
}

void TutorialHubsAction::OnAfterHealShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  if (!_uiHubScreen) return Abandon("the hub screen has gone");
  PlaceOver(_hubRoomCutout, _uiHubScreen->OpenTaskRoomButton());
  NextTap(&TutorialHubsAction::OnAfterTaskShown);
}

// No tap is bound here: the button laid over the task room's own leads on, and the tap hint is
// switched off to match.
void TutorialHubsAction::OnAfterTaskShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  if (!_uiHubScreen) return Abandon("the hub screen has gone");
  PlaceOver(_onTapAnimation, _uiHubScreen->OpenTaskRoomButton());
  PlaceOver(_taskButton, _uiHubScreen->OpenTaskRoomButton());
}

void TutorialHubsAction::OpenLibrary() {
  SetShown(_taskButton, false);
  SetShown(_hubRoomCutout, false);
  SetShown(_onTapAnimation, false);
  if (!_uiHubScreen) return Abandon("the hub screen has gone");
  // Opens the room by a direct call, as the overlay button took the tap in place of the real one.
  // The tutorial is moved to the top again after it.
  _uiHubScreen->OpenTaskRoom();
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Up);
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  NextTap(&TutorialHubsAction::OnAfterAutoTaskClaim);
}

// Shared by both tutorial tasks, which differ in type and in the method run afterwards. The room
// has to be open already, as it is not opened here.
void TutorialHubsAction::CreateTask(TaskType type, void (TutorialHubsAction::*then)()) {
  const auto room = _uiHubScreen ? _uiHubScreen->TaskRoomInstantiated() : engine::Ref<UITaskRoom>{};
  if (!room) return Abandon("the task room is not open");
  _taskCreated = room->OnTaskCreated.Subscribe([this, then] {
    // The connection and the time-out are ended before the next method runs, so that the second
    // task starts with neither left over from the first.
    _taskCreated.Disconnect();
    StopWaitTimeOut();
    (this->*then)();
  }, this);
  // The time-out starts before the request, so an answer that arrives during the call still finds
  // it running and stops it.
  StartWaitTimeOut("the backend's tutorial task", TASK_CREATION_TIMEOUT);
  room->CreateTask(type);
}

void TutorialHubsAction::OnAfterAutoTaskClaim() {
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_blackBackground, false);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  // The tap hint is off while the backend is awaited, and OnTaskAutoCreated switches it on again.
  CreateTask(TaskType::TutorialInvasion, &TutorialHubsAction::OnTaskAutoCreated);
}

void TutorialHubsAction::OnTaskAutoCreated() {
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  NextTap(&TutorialHubsAction::OnAfterAutoTaskShown);
}

void TutorialHubsAction::OnAfterAutoTaskShown() {
  SetShown(_blackBackground, true);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  _tutorialPlayer->MoveToNextNarratorText();
  // The room is fetched again because the player's tap came in between, and it may have closed by
  // then.
  const auto room = _uiHubScreen ? _uiHubScreen->TaskRoomInstantiated() : engine::Ref<UITaskRoom>{};
  if (!room) return Abandon("the task room has gone");
  PlaceOver(_obtainTaskButtonCutout, room->ClaimButton());
  PlaceOver(_onTapAnimation, room->ClaimButton());
  PlaceOver(_obtainTaskButton, room->ClaimButton());
}

// A tap on the claim button is answered by asking the room for the second task. The overlay is
// cleared first, as the wait for the backend follows.
void TutorialHubsAction::ClaimTask() {
  SetShown(_onTapAnimation, false);
  SetShown(_obtainTaskButtonCutout, false);
  SetShown(_obtainTaskButton, false);
  SetShown(_blackBackground, false);
  CreateTask(TaskType::TutorialOffload, &TutorialHubsAction::OnTaskCreated);
}

// The second task's counterpart of OnTaskAutoCreated: it brings the tap hint back and binds the
// next tap.
void TutorialHubsAction::OnTaskCreated() {
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  NextTap(&TutorialHubsAction::OnAfterTaskClaimed);
}

void TutorialHubsAction::OnAfterTaskClaimed() {
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  SetShown(_blackBackground, true);
  const auto room = _uiHubScreen ? _uiHubScreen->TaskRoomInstantiated() : engine::Ref<UITaskRoom>{};
  if (!room) return Abandon("the task room has gone");
  PlaceOver(_onTapAnimation, room->CloseButton());
  PlaceOver(_closeTaskRoomButton, room->CloseButton());
  PlaceOver(_closeCutout, room->CloseButton());
}

// A room already gone is no obstacle here, since it was to be closed anyway; only the hub screen
// is needed to go on.
void TutorialHubsAction::CloseTaskRoom() {
  const auto room = _uiHubScreen ? _uiHubScreen->TaskRoomInstantiated() : engine::Ref<UITaskRoom>{};
  if (room) room->Hide();
  SetShown(_closeTaskRoomButton, false);
  if (!_uiHubScreen) return Abandon("the hub screen has gone");
  // Over the hub screen's own close button, wherever its layout puts it.
  PlaceOver(_closeHubButton, _uiHubScreen->CloseButton);
  // Cut-out and hint are moved without being hidden first, as they pass directly from the room's
  // close button to the hub's.
  PlaceOver(_closeCutout, _uiHubScreen->CloseButton);
  PlaceOver(_onTapAnimation, _uiHubScreen->CloseButton);
}

// Nothing after this needs the hub screen, so a missing one does not abandon the tutorial.
void TutorialHubsAction::CloseHub() {
  if (_uiHubScreen) _uiHubScreen->Close();
  SetShown(_onTapAnimation, false);
  SetShown(_closeHubButton, false);
  SetShown(_closeCutout, false);
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Down);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  SetShown(_attackGuide, true);
  NextTap(&TutorialHubsAction::OnAfterHubClosed);
}

// The attack guide stays up for two texts, the one from CloseHub and this one; the next tap
// replaces it.
void TutorialHubsAction::OnAfterHubClosed() {
  _tutorialPlayer->MoveToNextNarratorText();
  NextTap(&TutorialHubsAction::OnAfterAttackGuide);
}

// Swaps the guides and shows the first of the invasion guide's two texts.
void TutorialHubsAction::OnAfterAttackGuide() {
  SetShown(_attackGuide, false);
  SetShown(_invasionGuide, true);
  _tutorialPlayer->MoveToNextNarratorText();
  NextTap(&TutorialHubsAction::OnAfterInvasionGuide);
}

// Shows the last text; the tap after it finishes the step.
void TutorialHubsAction::OnAfterInvasionGuide() {
  _tutorialPlayer->MoveToNextNarratorText();
  NextTap(&TutorialHubsAction::OnHubTutorialComplete);
}

void TutorialHubsAction::OnHubTutorialComplete() { OnActionFinishedInvoke(); }

}  // namespace game
