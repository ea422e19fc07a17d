#pragma once
// The pre-fight pop-up: the player's loadout in six slots and the checks before a fight (a weapon
// in the first slot, ammunition for every projectile weapon). One instance lives in the map canvas
// and is shown again for every tapped ship, so closing it only deactivates it.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"
#include "Scripts/UI/MapUI/PreFight/TransitionScreenSlot.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

class Hub;
class Spaceship;

class AlienPreFightPopUp : public SimplePopup {
 public:
  static constexpr float POPUP_LIFETIME = 3.0f;
  static constexpr const char* LIST_WEAPON_SLOTS = "WeaponSlots";
  static constexpr const char* LIST_SHIELD_SLOTS = "ShieldSlots";
  static constexpr const char* LIST_ITEM_SLOTS = "ItemSlots";
  static constexpr const char* ERROR_TEXT_NO_WEAPON = "You need a weapon to enter a fight";
  static constexpr const char* ERROR_TEXT_NO_AMMO = "You dont have ammo for selected weapon";

  AlienPreFightPopUp();

  // Designer-set.
  engine::Ref<ui::Text> _invasionEnemyText;
  engine::Ref<SimplePopup> _errorPopup;
  engine::Ref<ui::Button> _weaponOneButton, _weaponTwoButton, _shieldButton;
  engine::Ref<ui::Button> _itemOneButton, _itemTwoButton, _itemThreeButton;
  engine::Ref<ui::Button> _startFightButton, _closeButton;
  std::vector<engine::Ref<TransitionScreenSlot>> _weaponSlots, _shieldSlots, _itemSlots;
  engine::Ref<InGameCanvasController> _gameCanvasController;  // found in the scene when created

  const engine::Ref<ui::Button>& WeaponOneButton() const { return _weaponOneButton; }
  const engine::Ref<ui::Button>& StartFightButton() const { return _startFightButton; }

  // Opens the pop-up for the tapped ship: the invasion line and record, then the loadout.
  void Init(engine::Ref<Spaceship> ship);
  // With the loadout checked, closes (the ship lives on until the map hands it over) and raises
  // the fight start with the ship.
  void MoveToARScene();
  // Closes and lets the ship live on.
  void Hide() override;
  const engine::Ref<Spaceship>& CurrentSpaceship() const { return _spaceship; }

  // Fills the three slot lists from the player's equipment (weapons, shields, items), dropping
  // entries past a group's size or without an inventory item from the in-memory equipment.
  void ShowLoadout();
  bool CanStartFight();
  // Opens the inventory for one slot through the map canvas; the slot is remembered.
  void OpenInventory(const std::string& listName, int slotIndex);
  void TutorialWeaponButtonClick() { OpenInventory(LIST_WEAPON_SLOTS, 0); }
  const std::optional<std::string>& clickedListName() const { return _clickedListName; }
  int clickedSlotIndex() const { return _clickedSlotIndex; }
  // The inventory types a slot list offers, in order; none for another name.
  static std::vector<InventoryItemType> SelectRelevantItemTypes(const std::string& listName);
  void SetErrorText(bool flag, const std::string& text);
  static std::string MatchAmmoTypeEnumToGameString(const ProjectileItem& weapon);

 protected:
  void Awake() override;
  // Refreshes the last clicked slot (back from the inventory), then binds the six slot buttons.
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<Spaceship> _spaceship;
  std::optional<std::string> _clickedListName;
  int _clickedSlotIndex = 0;
  // The invasion line shows while the ship belongs to a hub; the coming fight belongs to that
  // hub's invasion while it is in the Invasion state.
  void SetInvasionUI();
  void OnHubStateUpdated(bool newStateSet, Hub& hub, HubState state);
  static bool StartAndCloseAreOurs();
  // Shows in the clicked slot what was equipped for it.
  void ChangeItem();
  std::vector<engine::Ref<TransitionScreenSlot>>* SelectTransitionSlotList(const std::string& listName);
  static std::optional<EquippedItemType>* SelectEquippedItemList(const std::string& listName);
  void ShowEquippedItemsInTransitionScreen(std::optional<EquippedItemType>& group,
                                           std::vector<engine::Ref<TransitionScreenSlot>>& slots);
};

}  // namespace game
