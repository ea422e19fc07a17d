#pragma once
// The map's radial menu: four entries (alien bag, profile, inventory, task list) behind one button,
// opened and closed with an animation phase, and closed by any finger down on the map. Dots tell of
// new items and of tasks that succeeded or failed; the menu's own dot shows while any entry dot does.
#include "Scripts/Core/Data/Inventory/InventoryHandler.h"
#include "Scripts/Units/Feedback/MenuSelectionFeedBackController.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace game {

class InGameCanvasController;

class MenuSelectionScreen : public engine::Component {
 public:
  static constexpr float OPEN_ANIM_LENGTH = 0.9f;
  static constexpr float CLOSE_ANIM_LENGTH = 0.7f;

  // Designer-set.
  engine::Ref<ui::Button> _TurnOnRadialLayoutButton;
  engine::Ref<ui::Button> _TurnOffRadialLayoutButton;
  engine::Ref<ui::Button> _bagOfAliensButton;
  engine::Ref<ui::Button> _playerProfileButton;
  engine::Ref<ui::Button> _inventoryButton;
  engine::Ref<ui::Button> _taskListButton;
  engine::Ref<ui::Image> _baseNotificationImage;
  engine::Ref<ui::Image> _taskNotificationImage;
  engine::Ref<ui::Image> _inventoryNotificationImage;
  engine::Ref<MenuSelectionFeedBackController> _radialFeedBacks;

  engine::Event<> OnOpenAnimEnd;

  const engine::Ref<ui::Button>& TurnOnRadialButton() const { return _TurnOnRadialLayoutButton; }
  const engine::Ref<ui::Button>& AlienBagButton() const { return _bagOfAliensButton; }
  const engine::Ref<ui::Button>& InventoryButton() const { return _inventoryButton; }
  bool IsOpen() const { return _isOpen; }
  bool InAnim() const { return _inAnim; }
  int NotificationCount() const { return _isNotificationEnabled; }

  void OpenScreen();
  void CloseScreen();
  engine::Routine SetScreenVisibility(bool visible);
  void CheckNotifications();
  // baseImage: only the image's visibility; otherwise the entry dots are counted and the menu's
  // own dot follows the count.
  void CheckNotificationImage(const engine::Ref<ui::Image>& image, bool enable, bool baseImage);
  void CheckInventoryNotificationImage(const InventoryHandler::Entry& item, int amount);
  void OnPointerDown();
  void OpenInventory();
  void OpenAlienBag();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  static InventoryHandler* Inventory();

  engine::Ref<InGameCanvasController> _uiController;
  int _isNotificationEnabled = 0;
  bool _isOpen = false;
  bool _inAnim = false;
};

}  // namespace game
