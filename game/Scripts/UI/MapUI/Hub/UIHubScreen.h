#pragma once
// The screen of one hub in range: reports the visit, shows the hub's name, state, countdown and the
// aliens left, opens its rooms one of each kind at a time and starts an invasion while the hub is
// under attack. It follows the hub's state while open. Room buttons open rooms only once this hub's
// visit succeeded, and an invasion-start answer always resumes the hub's shared timer, even when
// the screen has closed meanwhile.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Hubs/HubData.h"
#include "Scripts/Core/Timers/TimerDisplay.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/UIInvasionStates.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "Scripts/UI/Extentions/StatusText.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/MapUI/Hub/StartInvasionPopup.h"
#include "Scripts/UI/MapUI/Hub/UIHealRoom.h"
#include "Scripts/UI/MapUI/Hub/UIJailHubRoom.h"
#include "Scripts/UI/MapUI/Hub/UITaskRoom.h"
#include "Scripts/UI/Popups/Popup.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "backend/BackendError.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

class UIHubScreen : public GameScreen {
 public:
  static constexpr const char* TEMPLATE_NAME = "PlayerHubScreen";
  static constexpr float POPUP_LIFETIME = 3.0f;
  static constexpr float ERROR_POPUP_LIFETIME = 10.0f;

  // Designer-set.
  OrbitsnareSettings _gameSettings;
  engine::Ref<ui::Text> _hubNameText;
  engine::Ref<ui::Button> _openHealRoomButton;
  engine::Ref<ui::Button> _openJailRoomButton;
  engine::Ref<ui::Button> _openTaskRoomButton;
  engine::Ref<ui::Button> _startAttackButton;
  engine::Ref<ui::Button> _startInvasionButton;
  engine::Ref<StatusText> _statusText;
  std::vector<engine::Ref<UIInvasionStates>> _elementsStateChange;
  engine::Ref<UIElementToggler> _invasionBG;
  engine::Ref<Popup> _roomPopup;
  engine::Ref<StartInvasionPopup> _startInvasionPopup;
  engine::Ref<ui::Image> _destroyedHubImage;
  engine::Ref<TimerDisplay> _timerDisplay;
  engine::Ref<ui::RectTransform> _timerTextTransform;
  float _attackTimerRectYPos = -280.0f;
  float _invasionTimerRectYPos = -306.0f;
  engine::Ref<ui::Text> _aliensRemaining;
  // Room templates by name: the jail carries a UIJailHubRoom, the heal room a UIHealRoom, the task
  // room a UITaskRoom.
  std::string _healRoomPrefab;
  std::string _jailRoomPrefab;
  std::string _taskRoomPrefab;
  engine::Ref<ui::Button> CloseButton;

  const engine::Ref<ui::Button>& OpenHealRoomButton() const { return _openHealRoomButton; }
  const engine::Ref<ui::Button>& OpenJailRoomButton() const { return _openJailRoomButton; }
  const engine::Ref<ui::Button>& OpenTaskRoomButton() const { return _openTaskRoomButton; }
  const engine::Ref<UITaskRoom>& TaskRoomInstantiated() const { return _taskRoomInstantiated; }
  const engine::Ref<UIJailHubRoom>& JailRoomInstantiated() const { return _jailRoomInstantiated; }
  const engine::Ref<UIHealRoom>& HealRoomInstantiated() const { return _healRoomInstantiated; }
  const engine::Ref<Hub>& hub() const { return _hub; }
  const std::optional<HubData>& hubData() const { return _hubData; }

  // The screen's layout under TEMPLATE_NAME, with its objects named for scenarios: HubName,
  // JailButton, HealButton, TaskButton, StartAttackButton, StartInvasionButton, CloseButton,
  // InvasionBG, Destroyed, Timer, AliensRemaining, RoomPopup, StartInvasionPopup/Accept and /Cancel.
  static engine::Template CreateTemplate();

  void Init(const engine::Ref<Hub>& hub);
  void SetHubUI(bool newStateSet, Hub& hub, HubState state);
  void OpenJailRoom();
  void OpenHealRoom();
  void OpenTaskRoom();
  void OpenInvasionInProgressPopup();
  void OpenStartInvasionPopup();
  void StartAttackPress();
  void UpdateHubInfo();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnNotifyHubVisitSuccess();
  void OnNotifyHubVisitError(const backend::BackendError& error);
  void SwapInvasionUI(HubState state);
  void SetTimer();
  void MoveTimerTo(float y);
  void TryCloseOpenedScreens();
  void RemoveListeners();
  void RemoveInvasionPopupListeners();
  void OnStartInvasionPressed();
  void ShowError(const backend::BackendError& error, float lifetime);
  void DestroyTutorialIfPlaying();
  bool InDevelopment() const;
  // The room's object made from the template under this screen, or nothing when it has none.
  engine::Ref<engine::GameObject> MakeRoom(const std::string& templateName);

  engine::Ref<UIHealRoom> _healRoomInstantiated;
  engine::Ref<UIJailHubRoom> _jailRoomInstantiated;
  engine::Ref<UITaskRoom> _taskRoomInstantiated;
  engine::Ref<Hub> _hub;
  std::optional<HubData> _hubData;  // this hub's record, once its visit succeeded
  bool _invasionButtonPressed = false;
};

}  // namespace game
