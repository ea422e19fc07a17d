/*
 * Keeps the references that CollectViews fills from the cell's object tree and that the
 * scroll-view helper writes to on each binding. The path constants serve both the lookup and
 * CellTemplate, which ties the two to one layout.
 */
#pragma once
// One cell of the inventory grid and its parts, found under its views object by path.
#include <memory>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/VirtualList.h"

namespace game {

class InventoryItemViewsHolder : public ui::CellHolder {
 public:
  static constexpr const char* ITEM_VIEWS = "Views";
  // This path and those below start from the views object, not from the cell's root; a slash steps
  // down to a child.
  static constexpr const char* ITEM_NAME = "Name/Text";
  static constexpr const char* ITEM_IMAGE = "Item";
  static constexpr const char* ITEM_BACKGROUND = "ItemBG";
  static constexpr const char* ITEM_AMOUNT = "Amount/AmountText";
  static constexpr const char* ITEM_NEW = "NewItem";
  static constexpr const char* ITEM_EQUIPPED = "Equipped";
  static constexpr const char* ITEM_RARITY = "Rarity";

  engine::Ref<ui::Image> Slot;
  engine::Ref<ui::Text> Name;
  engine::Ref<ui::Image> Image;
  engine::Ref<ui::Image> ItemImageBG;
  engine::Ref<ui::Button> ItemImageButton;
  engine::Ref<ui::Button> AddSlotsButton;
  engine::Ref<ui::Text> Amount;
  engine::Ref<ui::Image> NewItem;
  engine::Ref<ui::Image> Equipped;
  engine::Ref<ui::Image> RarityBorder;
  // The item shown at the last binding, null for an empty slot. Being shared, it stays alive while
  // the cell holds it.
  std::shared_ptr<ItemBase> ItemTemplate;

  void CollectViews() override;
  engine::Ref<ui::RectTransform> GetViews() const;

  // The cell layout these paths name.
  static engine::Template CellTemplate();
};

}  // namespace game
