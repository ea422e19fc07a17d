#pragma once
// Owns the game's shared pop-ups (error, new version, location, loading) and shows reward and
// level-up screens one at a time while the map's canvas is active; the parts below the interface
// ask it through Screens, which it answers from its start. Everything it makes goes under
// the canvas of the active scene, which each scene's canvas subscriber reports; while that canvas
// is gone, under an overlay canvas of its own that survives scene loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Core/Screens/Screens.h"
#include "Scripts/Core/Utils/Resolvers/QueueActionsResolver.h"
#include "Scripts/UI/Popups/PopupTemplates.h"
#include "Scripts/UI/Popups/Question_PopUp.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "Scripts/UI/Screens/RewardScreens/RewardScreen.h"
#include "Scripts/UI/Screens/RewardScreens/RewardScreenTemplates.h"
#include "ui/Canvas.h"

namespace game {

class ScreenManager : public MonoSingleton<ScreenManager>, public Screens {
 public:
  static constexpr float LEVEL_UP_SCREEN_DELAY = 2.0f;  // from the level-up news to the first screen
  static constexpr float SCREEN_CHECK_INTERVAL = 1.0f;  // between checks whether a screen may show
  static constexpr int OVERLAY_SORTING_ORDER = 100;     // the overlay canvas draws over the scenes'

  // Designer-set templates.
  engine::Template _geoLocationNotEnabledPopup = PopupTemplates::GeoLocationNotEnabledPopup();
  engine::Template _newVersionAvailablePopup = PopupTemplates::NewVersionAvailablePopup();
  engine::Template _notificationErrorPopUp = PopupTemplates::ErrorPopup();
  engine::Template _levelUpScreen = RewardScreenTemplates::LevelUpScreen();
  engine::Template _rewardScreen = RewardScreenTemplates::RewardScreen();
  engine::Template _loadingPopup = PopupTemplates::LoadingPopup();

  // The active canvas belongs to the map scene.
  bool ActiveCanvasMap = false;
  void OpenPopUp(PopUpType popUp, const std::optional<std::string>& popUpText, bool autoHide = false,
                 float timeToLive = 0.0f) override;
  void HidePopUp(PopUpType popUp) override;
  bool IsPopupOpened(PopUpType popUp) const override;
  std::optional<std::string> ErrorPopUpText() const override;
  // Closes the reward screen shown, when there is one.
  void HideRewardScreen();

  // One level-up screen per level reached, up to the first level without shown items.
  void ShowLevelUpScreen(const std::vector<LevelUpData>& levelUpData);
  void ShowRewardScreen(const std::vector<ItemInfo>& obtainedItems, RewardLabel rewardLabel);
  // The screens belong to the player who earned them: called when the backend manager is reset and
  // when the player logs out.
  void ClearPendingScreens() override;

  const engine::Ref<ui::Canvas>& ActiveCanvas() const { return _activeCanvas; }
  void SetActiveCanvas(const engine::Ref<ui::Canvas>& canvas) { _activeCanvas = canvas; }
  // Where pop-ups and screens are made now: the active canvas while it lives, else the overlay.
  engine::Ref<ui::Canvas> ParentCanvas();
  QueueActionsResolver& QueueResolver() { return *_queueResolver; }

  const engine::Ref<SimplePopup>& ErrorPopUp() const { return _errorPopUpInstantiated; }
  const engine::Ref<SimplePopup>& LoadingPopUp() const { return _loadingPopupInstantiated; }
  const engine::Ref<SimplePopup>& NewVersionAvailablePopUp() const { return _newVersionAvailableInstantiated; }
  const engine::Ref<Question_PopUp>& GeoLocationNotEnabledPopUp() const { return _geoLocationNotEnabledInstantiated; }
  const engine::Ref<RewardScreen>& LevelUpScreenInstance() const { return _levelUpScreenInstantiated; }
  const engine::Ref<RewardScreen>& RewardScreenInstance() const { return _rewardScreenInstantiated; }

 protected:
  void Init() override;

 private:
  void OpenSharedPopup(engine::Ref<SimplePopup>& instance, const engine::Template& popupTemplate,
                       const std::optional<std::string>& popUpText, bool autoHide, float timeToLive);
  template <class T>
  engine::Ref<T> CreateUnderCanvas(const engine::Template& screenTemplate);
  engine::Ref<ui::Canvas> OverlayCanvas();
  bool IsMapCanvasActive() const;

  engine::Routine LevelUpSequence(std::vector<LevelUpData> levelUpData, int session);
  // Waits until no reward screen is shown and the map's canvas is active, then queues the screen.
  engine::Routine WaitToShowScreen(std::function<void()> createScreen, int session);
  void AddRewardScreenToQueue(std::function<void()> createScreen, int session);
  void CreateLevelUpScreen(const LevelUpData& levelUpData);
  void CreateRewardScreen(const std::vector<ItemInfo>& obtainedItems, RewardLabel rewardLabel);
  void OnLevelUpScreenClosed();
  void OnRewardScreenClosed();
  void StartMapTutorialIfDue();
  void CloseWithoutNews(engine::Ref<RewardScreen>& screen, engine::Connections& closed);

  engine::Ref<Question_PopUp> _geoLocationNotEnabledInstantiated;
  engine::Ref<SimplePopup> _newVersionAvailableInstantiated;
  engine::Ref<SimplePopup> _errorPopUpInstantiated;
  engine::Ref<SimplePopup> _loadingPopupInstantiated;
  engine::Ref<RewardScreen> _levelUpScreenInstantiated;
  engine::Ref<RewardScreen> _rewardScreenInstantiated;
  engine::Connections _levelUpScreenClosed;
  engine::Connections _rewardScreenClosed;
  engine::Connections _dataNews;  // level changes, rewards and a newer release, for the manager's life
  // A reward or level-up screen is shown, or queued to be.
  bool _rewardScreenShown = false;
  engine::Ref<ui::Canvas> _activeCanvas;
  engine::Ref<ui::Canvas> _overlayCanvas;
  std::unique_ptr<QueueActionsResolver> _queueResolver;
  // Screens waiting or queued belong to the session they were announced in; clearing starts a new one.
  int _screensSession = 0;
};

}  // namespace game
