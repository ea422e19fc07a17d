#pragma once
// The step of the map tutorial after the first fight (OnMap): the radial menu, the inventory with
// the heat gun's item screen (its charge and durability bars), both closed again, the alien bag
// opened and closed, and a guide on hubs. The player presses the overlay's buttons laid over the
// real controls; their handlers run the controls' operations.
#include "Scripts/Tutorial/TutorialAction.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

class AlienBagScreen;
class InventoryScreen;
class ItemInfoScreen;
class MenuSelectionScreen;

class TutorialPostFightAction : public TutorialAction {
 public:
  static constexpr const char* HEATGUN_FRIENDLY_ID = "weapon_heatgun";
  // Longest wait for a screen the step opened to say it is open.
  static constexpr double SCREEN_WAIT_SECONDS = 10.0;

  // Designer-set (the overlay's template).
  engine::Ref<engine::GameObject> _hubsGuide, _chargeAmountGuide;
  engine::Ref<ui::RectTransform> _onTapAnimation, _arrowAnimation;
  engine::Ref<ui::Button> _menuSelectionOffButton;  // runs OnRadialSelectionClick
  engine::Ref<ui::RectTransform> _menuSelectionOffCutout, _menuSelectionButtonsCutout;
  engine::Ref<ui::Button> _inventoryButton;          // runs OnInventoryClick
  engine::Ref<ui::Button> _heatGunButton;            // runs OnHeatGunClicked
  engine::Ref<ui::RectTransform> _heatGunCutout;
  engine::Ref<ui::Button> _closeDetailScreenButton;  // runs CloseDetailScreen
  engine::Ref<ui::Button> _closeInventoryButton;     // runs CloseInventory
  engine::Ref<ui::RectTransform> _closeButtonCutout, _durabilityCutout, _chargeAmountCutout;
  engine::Ref<ui::Button> _alienBagButton;           // runs OnAlienBagClick
  engine::Ref<ui::Button> _closeAlienBagButton;      // runs CloseAlienBag

  void Init(TutorialPlayer& tutorialPlayer) override;
  void StartAction() override;
  void Exit() override {}

  void OnRadialSelectionClick();
  void OnInventoryClick();
  void OnHeatGunClicked();
  void CloseDetailScreen();
  void CloseInventory();
  void OnAlienBagClick();
  void CloseAlienBag();

 private:
  void OnSelectionOpened();
  void OnInventoryOpened(InventoryScreen& inventory);
  engine::Routine ShowHeatGunCell();
  void OnAfterHeatgunShown();
  engine::Routine ShowItemScreenBars();
  void OnAfterChargeGuideShown();
  void OnAfterDurabilityShown();
  void OpenAlienBag();
  void OnAfterAlienBagOpened(AlienBagScreen& alienBag);
  void AlienBagCloseSetUp();
  engine::Ref<ItemInfoScreen> OpenItemScreen() const;

  engine::Ref<MenuSelectionScreen> _menuSelectionScreen;
  engine::Ref<InventoryScreen> _inventoryScreen;
  engine::Ref<AlienBagScreen> _alienBag;
  engine::Ref<ui::RectTransform> _heatGunRect;
  engine::Connection _menuOpened, _inventoryOpened, _alienBagOpened;
};

}  // namespace game
