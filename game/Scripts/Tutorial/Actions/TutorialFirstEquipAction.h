#pragma once
// The first equip's step, on the pre-fight pop-up: the first weapon slot, the poison gun's cell in
// the inventory, its equip button, two narrator taps, and the start button, which starts the fight
// only once the equipment is complete (else the narrator says what is missing, and the player may
// equip more and press again). The step ends when the fight starts.
#include <string>

#include "Scripts/Tutorial/TutorialAction.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

class TutorialFirstEquipAction : public TutorialAction {
 public:
  static constexpr const char* POISONGUN_FRIENDLY_ID = "weapon_poisongun";
  // The inventory opens at once; past this it is not coming.
  static constexpr double INVENTORY_TIMEOUT = 10.0;

  // Designer-set.
  engine::Ref<engine::GameObject> _equipScreenMasks;
  engine::Ref<ui::RectTransform> _onTapAnimation;
  engine::Ref<ui::Button> _weaponSlotButton;
  engine::Ref<ui::Button> _poisonGunButton;
  engine::Ref<ui::RectTransform> _poisonGunCutout;
  engine::Ref<ui::Button> _equipButton;
  engine::Ref<ui::RectTransform> _equipGunCutout;
  engine::Ref<ui::RectTransform> _startFightCutout;
  engine::Ref<ui::RectTransform> _arrowAnim;
  engine::Ref<ui::RectTransform> _blackBackground;

  void Init(TutorialPlayer& tutorialPlayer) override;
  void StartAction() override;
  void Exit() override {}

  // The invisible buttons' handlers.
  void OnFirstGunTap();
  void OnPoisonGunClicked();
  void OnEquipButtonClicked();

 private:
  void OnInventoryOpened(InventoryScreen& inventory);
  engine::Routine ShowPoisonGunCell();
  engine::Routine ShowEquipButton();
  void OnAfterInventoryClosedTap1();
  void OnAfterInventoryClosedTap2();
  void OnStartFightClick();
  void OnFightStart(Spaceship& ship);
  void OnAfterOptionalTextsShown();

  engine::Ref<AlienPreFightPopUp> _alienPrefightPopup;
  engine::Ref<InventoryScreen> _inventoryScreen;
  engine::Connection _inventoryOpened;
  engine::Connection _fightStarted;
  engine::Connection _startFightClick;
};

}  // namespace game
