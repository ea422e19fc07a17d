#pragma once
// Holds the item of an information screen against every other owned item of one kind: a base
// weapon (chargeable, projectile, melee) first chooses the kind and keeps three kind buttons,
// shields compare with shields and outfits with outfits. A tap on a card's picture opens that
// item's own information screen (through the dispatch, which hears OnCompareListInit).
#include <memory>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "ui/Button.h"

namespace game {

class ChooseTypeScreen;
class CompareScreenListAdapter;
class InventoryButtonMain;
class UpperCompareScreen;

class CompareScreen : public engine::Component {
 public:
  using Item = std::shared_ptr<InventoryItemInstance>;
  static constexpr float CELL_SIZE_ABOVE_THRESHOLD = 900;
  static constexpr float SCREEN_SIZE_THRESHOLD = 1100;

  // Designer-set.
  engine::Ref<engine::GameObject> _emptyScreen;
  engine::Ref<engine::GameObject> _compareScreen;
  engine::Ref<CompareScreenListAdapter> _adapter;
  engine::Ref<ChooseTypeScreen> _chooseTypeScreen;
  engine::Ref<UpperCompareScreen> _upperScreen, _upperScreenShield, _upperScreenOutfit;
  engine::Template _weaponCompare, _outfitCompare, _shieldCompare;
  engine::Ref<ui::Button> _closeButton;
  engine::Ref<InventoryButtonMain> _projectileButton, _chargeableButton, _meleeButton;

  engine::Event<CompareScreenListAdapter&> OnCompareListInit;

  void Init(const Item& item, const std::vector<engine::Ref<engine::GameObject>>& objectsToEnable);
  void SelectWeaponType(InventoryItemType kind, const engine::Ref<InventoryButtonMain>& button);
  void ChooseButton(InventoryItemType kind);
  void Close();
  static bool IsItemBaseWeapon(const InventoryItemInstance& item);
  // The owned items of the kind, in inventory order, the selected item itself left out.
  std::vector<Item> FilterInventoryItems(InventoryItemType kind) const;
  // The card width: CELL_SIZE_ABOVE_THRESHOLD on a header of at least SCREEN_SIZE_THRESHOLD with two
  // or more cards, else the header's width.
  static float CardWidth(float headerWidth, std::size_t count);

  const std::vector<Item>& InventoryItems() const { return _inventoryItems; }
  float CardWidthSet() const { return _cardWidth; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ShowButtons(const engine::Ref<InventoryButtonMain>& button);
  void ShowScreens(InventoryItemType kind, bool chooserShown);
  void SelectScreenPrefab();
  void SetPrefab(const engine::Template& card, float headerWidth);

  std::vector<engine::Ref<engine::GameObject>> _objectsToEnable;
  std::vector<engine::Ref<InventoryButtonMain>> _buttons;
  std::vector<Item> _inventoryItems;
  Item _itemInstance;
  bool _baseWeapon = false;
  InventoryItemType _weaponType = InventoryItemType::None, _itemType = InventoryItemType::None,
                    _shieldType = InventoryItemType::None;
  float _cardWidth = 0;
};

}  // namespace game
