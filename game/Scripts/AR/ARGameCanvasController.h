#pragma once
// The fight scene's canvas: one page at a time for the fight's phases (waiting, scanning, choosing
// the beacon, aligning, counting down, fighting, the end), the phase's pop-ups (time-out, no camera
// access, run-away request), the alignment arrows, the scanner bar, the low-light notice, the
// invasion widget, and the end page made after the fight.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/AR/CombatHUD/CombatHud.h"
#include "Scripts/AR/EndPageType.h"
#include "Scripts/AR/GameCanvasPageNumber.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class ARFightController;
class ARScanningController;
class DestroyedItemPopup;
class EndScreenPage;
class ScanEffectController;
class SimplePopup;
class TimerDisplay;
class UISmoothProgressBar;

class ARGameCanvasController : public engine::Component {
 public:
  // Designer-set: pages and pop-ups.
  engine::Ref<engine::GameObject> _waitingBeforeScanPage;
  engine::Ref<engine::GameObject> _scanUI;
  engine::Ref<engine::GameObject> _directUI;
  engine::Ref<engine::GameObject> _chooseSpawnPage;
  engine::Ref<engine::GameObject> _alignPage;
  engine::Ref<engine::GameObject> _countDownPage;
  engine::Ref<ui::Text> _countDownText;
  engine::Ref<engine::GameObject> _gameUI;
  engine::Ref<SimplePopup> _timeoutPage;
  engine::Ref<SimplePopup> _runAwayRequestPage;
  engine::Ref<SimplePopup> _NoCameraAccessPage;
  // Designer-set: the rest.
  engine::Ref<UISmoothProgressBar> _scannerProgressBar;
  float _progressScanFillSpeed = 0.5f;
  engine::Ref<engine::GameObject> _upArrow;
  engine::Ref<engine::GameObject> _DownArrow;
  engine::Ref<engine::GameObject> _leftArrow;
  engine::Ref<engine::GameObject> _rightArrow;
  engine::Ref<engine::GameObject> _lowLightNotification;
  engine::Ref<ui::Button> _runawayButton;
  engine::Ref<ui::Image> _invasionsUI;
  engine::Ref<TimerDisplay> _invasionTimer;
  engine::Ref<ui::Text> _invasionAlienCount;
  std::string _invasionWon;
  std::string _invasionLost;
  engine::Ref<ui::Text> _invasionWonText;
  engine::Ref<ui::Text> _invasionLostText;
  engine::Template _EndScreenPrefab;
  engine::Template _brokenScreenFX;
  float _playerDeathPageDelay = 1.667f;
  float _alienDeathPageDelay = 1.0f;
  float _alienCaughtPageDelay = 2.0f;
  engine::Ref<engine::Component> _cirlceScrollCollider;  // the item gallery's touch area
  engine::Template _ErrorScreenPrefab;
  engine::Template _destroyedItemPopupPrefab;
  engine::Ref<ARFightController> _arFightController;
  engine::Ref<ARScanningController> _arScanningController;
  engine::Ref<ScanEffectController> _scanEffectController;

  GameCanvasPageNumber CurrentPage() const { return _currentPageNumber; }
  bool IsRunAwayPageOpen() const { return _isRunAwayPageOpen; }
  bool EndPageButtonEnabled() const { return _endPageButtonEnabled; }
  const engine::Ref<UISmoothProgressBar>& ScannerProgressBarBar() const { return _scannerProgressBar; }
  const engine::Ref<SimplePopup>& RunAwayRequestPage() const { return _runAwayRequestPage; }
  const engine::Ref<ui::Button>& RunawayButton() const { return _runawayButton; }
  const engine::Ref<engine::GameObject>& LeftArrow() const { return _leftArrow; }
  const engine::Ref<engine::GameObject>& RightArrow() const { return _rightArrow; }
  const engine::Ref<EndScreenPage>& EndPage() const { return _endPageInstantiated; }
  const engine::Ref<DestroyedItemPopup>& DestroyItemPopup() const { return _destroyItemPopup; }

  void SwapToInitScan();
  void SwapToScanning();
  void SwapToDirect();
  void SwapChooseArea();
  void SwaptoAlignPage();
  void SwapToCountDown(int time);
  void SwapToTimeOutPage();
  void SwapToNoCameraAccessGivenPage();
  void SwapToFight(glm::vec3 spawnPoint);
  void TurnOnRunAwayPage();
  void TurnOffRunAwayPage();
  void TutorialHideAllWindows();
  void TutorialSetSideArrows(bool visible);
  void HideScanUI();
  // The time-out pop-up's button: back to the page before it, with the no-planes count anew.
  void ScanAgain();

  void LowLightCheck(bool isLow);
  void IncreaseScannerProgress(int progress, int maximum);
  void AlienArrowDirection(const std::string& direction);
  void DisplayArrow(bool up, bool down, bool left, bool right);
  void SetEndPage(bool isDead, EndPageType pageType, const std::string& statusText, const std::string& outcomeText,
                  const std::string& buttonText, const std::function<void()>& buttonAction);
  void ToggleEndScreenButton(bool enabled);
  void SetUpErrorScreen(const std::string& message);
  void DisplayItemDestroyedPopup(const std::vector<ItemInfo>& items);
  // None: refreshed with no outcome; true: the invasion was won; false: lost.
  void SetInvasionUI(std::optional<bool> outcome);
  // The test bench's restart: the AR session off and on again, then the fight scene anew.
  void ResetScene();
  const std::optional<bool>& InvasionOutcome() const { return _invasionOutcome; }

  // The fight page's HUD (buttons, gallery, bars); the fight controller's calls below reach it.
  engine::Ref<CombatHud> _combatHud;
  void ToggleWebButton(bool enabled) {
    _webButtonEnabled = enabled;
    if (_combatHud) _combatHud->ToggleWebButton(enabled);
  }
  bool WebButtonEnabled() const { return _webButtonEnabled; }
  void ChangeItemAmountUI(const std::string& friendlyId, int amount) {
    if (_combatHud) _combatHud->ChangeItemAmountUI(friendlyId, amount);
  }
  void ToggleItemAndWeaponButtons(bool on) {
    if (_combatHud) _combatHud->ToggleItemAndWeaponButtons(on);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void SetUIVisibility(const std::vector<GameCanvasPageNumber>& pages);
  void SetPage(GameCanvasPageNumber page, std::vector<GameCanvasPageNumber> shown);
  bool IsScanningTutorialPlaying() const;
  engine::Routine CountDownRoutine(int time);
  engine::Routine EndPageRoutine(bool isDead, EndPageType pageType, std::string statusText, std::string outcomeText,
                                 std::string buttonText, std::function<void()> buttonAction);
  void Subscribe(bool on);
  engine::Routine RestartScene();

  GameCanvasPageNumber _currentPageNumber = GameCanvasPageNumber::None;
  GameCanvasPageNumber _pageBeforeTimeout = GameCanvasPageNumber::None;
  bool _isRunAwayPageOpen = false;
  bool _endPageButtonEnabled = false;
  bool _webButtonEnabled = false;
  std::optional<bool> _invasionOutcome;
  bool _fightEnded = false;
  bool _scanEventsHeard = false;
  engine::RoutineHandle _countDownRoutine;
  engine::RoutineHandle _endPageRoutine;
  engine::RoutineHandle _restartSceneRoutine;
  engine::Ref<EndScreenPage> _endPageInstantiated;
  engine::Ref<DestroyedItemPopup> _destroyItemPopup;
  engine::Ref<ARScanningController> _listenedScanning;
  engine::Ref<ARFightController> _listenedFight;
};

}  // namespace game
