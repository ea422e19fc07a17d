#pragma once
// The hub's step, on the first hub screen of a new player: it waits for the visit's reward screen
// to close, points at the jail, heal and task rooms, opens the task room and has the backend make
// the two tutorial tasks (defend, then offload), closes the task room and the hub screen, and shows
// the guides on attacking and invading a hub. Each wait on the game has a time-out.
#include "Scripts/Tutorial/TutorialAction.h"
#include "Scripts/UI/MapUI/Hub/UIHubScreen.h"
#include "Scripts/UI/Screens/RewardScreens/RewardScreen.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

class TutorialHubsAction : public TutorialAction {
 public:
  // A visit that brings no items shows no reward screen, and a task the backend refused is never
  // created: past these the tutorial is left, unrecorded. An answer over the network may take a
  // few read time-outs of 30 s.
  static constexpr double VISIT_TIMEOUT = 120.0;
  static constexpr double REWARD_SCREEN_TIMEOUT = 30.0;
  static constexpr double TASK_CREATION_TIMEOUT = 60.0;

  // Designer-set.
  engine::Ref<engine::GameObject> _blackBackground;
  engine::Ref<engine::GameObject> _attackGuide;
  engine::Ref<engine::GameObject> _invasionGuide;
  engine::Ref<ui::RectTransform> _onTapAnimation;
  engine::Ref<ui::RectTransform> _obtainTaskButtonCutout;
  engine::Ref<ui::RectTransform> _hubRoomCutout;
  engine::Ref<ui::RectTransform> _closeCutout;
  engine::Ref<ui::Button> _obtainTaskButton;
  engine::Ref<ui::Button> _taskButton;
  engine::Ref<ui::Button> _closeTaskRoomButton;
  engine::Ref<ui::Button> _closeHubButton;

  void StartAction() override;
  void Exit() override {}

  // The invisible buttons' handlers.
  void OpenLibrary();
  void ClaimTask();
  void CloseTaskRoom();
  void CloseHub();

 private:
  void OnAfterHubClicked();
  engine::Routine OnAfterHubClickedCo();
  void OnAfterRewardsClicked();
  void OnAfterJailShown();
  void OnAfterHealShown();
  void OnAfterTaskShown();
  void OnAfterAutoTaskClaim();
  void OnTaskAutoCreated();
  void OnAfterAutoTaskShown();
  void OnTaskCreated();
  void OnAfterTaskClaimed();
  void OnAfterHubClosed();
  void OnAfterAttackGuide();
  void OnAfterInvasionGuide();
  void OnHubTutorialComplete();
  // Asks the open task room for a task of that kind and waits for it, handing it to then.
  void CreateTask(TaskType type, void (TutorialHubsAction::*then)());
  void NextTap(void (TutorialHubsAction::*then)());

  engine::Ref<RewardScreen> _rewardScreen;
  engine::Ref<UIHubScreen> _uiHubScreen;
  engine::Connection _rewardsObtained;
  engine::Connection _rewardsClosed;
  engine::Connection _taskCreated;
};

}  // namespace game
