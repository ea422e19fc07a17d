/*
 * Writes one entry into one cell and decides when the grid counts as overfull. UpdateCell first
 * sets the visibility of the parts for any entry, filled or empty, then fills in the item's
 * sprites and text. Cells are reused for different entries, so a state left unset would carry over
 * from the entry shown before.
 */
#include "Scripts/UI/Inventory/Grid/InventoryScrollviewHelper.h"

#include <string>

#include "Scripts/Manager/IconStorage.h"
#include "Scripts/UI/Inventory/Filtering/InventorySorts.h"

namespace game {

namespace {

// Works on the parent so that the wrapper object around a text goes with it; a missing part or
// parent is skipped.
void ShowParentOf(const engine::Component* part, bool show) {
  if (!part) return;
  if (auto* parent = part->gameObject().parentObject()) parent->SetActive(show);
}

}  // namespace

void InventoryScrollviewHelper::UpdateCell(InventoryItemViewsHolder& cell, const InventoryItemInstance& entry,
                                           bool isLast, const InventoryItemParams& params) const {
  const ItemBase* definition = entry.ItemTemplate.get();
  ShowParentOf(cell.Amount.Get(), entry.IsStackable);
  if (cell.Image) cell.Image->gameObject().SetActive(definition != nullptr);
  ShowParentOf(cell.Name.Get(), definition != nullptr);
  if (cell.ItemImageBG) cell.ItemImageBG->gameObject().SetActive(definition != nullptr);
  if (cell.NewItem) cell.NewItem->SetEnabled(IsNewItem(entry));
  if (cell.Equipped) cell.Equipped->SetEnabled(entry.IsEquipped);
  // Switched off first because an empty slot never reaches the block below that turns it on.
  if (cell.RarityBorder) cell.RarityBorder->SetEnabled(false);
  // An empty slot gets the inactive sprite, a mythical item its own, and every other rarity the
  // active one.
  if (cell.Slot)
    cell.Slot->SetSprite(!definition ? params.InactiveSlotSprite
                         : definition->InventoryItemRarity == InventoryItemRarity::Mythical ? params.MythicalSlotSprite
                                                                                            : params.ActiveSlotSprite);
  if (cell.ItemImageButton) cell.ItemImageButton->SetEnabled(definition != nullptr);
  if (cell.AddSlotsButton) cell.AddSlotsButton->SetEnabled(isLast);
  cell.ItemTemplate = entry.ItemTemplate;
  if (definition) {
    if (cell.RarityBorder) {
      cell.RarityBorder->SetEnabled(true);
      cell.RarityBorder->SetSprite(params.RaritySprite(definition->InventoryItemRarity));
    }
    if (cell.Image) {
      std::optional<std::string> icon;
      // The storage is asked only when it exists; without it, or without an icon, the sprite name
      // set is empty.
      if (IconStorage::Exist())
        icon = IconStorage::Instance()->GetIcon(definition->FriendlyID, definition->CatalogItemType, SpriteSize::Default);
      cell.Image->SetSprite(icon.value_or(""));
    }
    if (cell.Name) cell.Name->SetText(definition->Title.Neutral);
  }
  // Outside the item block because it depends on the stackable flag alone, as does the visibility
  // of the amount above.
  if (entry.IsStackable && cell.Amount) cell.Amount->SetText(std::to_string(entry.Amount));
}

bool InventoryScrollviewHelper::ItemsOverflow(float viewportHeight, float contentHeight) {
  if (contentHeight <= 0.0f) return false;
  // A view of 600 over content of 605 gives about 0.992 and does not count as overflow, while
  // content of 610 gives about 0.984 and does. The test above keeps empty content out of the
  // division.
  return static_cast<double>(viewportHeight) / contentHeight <= SPACE_SLOT_ENABLE_THRESHOLD;
}

}  // namespace game
