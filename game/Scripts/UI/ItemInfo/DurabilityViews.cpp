/*
 * Turns an item's durability into a bar fill and a text, each written only when its view is set.
 */
#include "Scripts/UI/ItemInfo/DurabilityViews.h"

#include "Scripts/Core/Utils/ItemNumberText.h"

namespace game {

float DurabilityRatio(float durability, float maxDurability) {
  return maxDurability == 0 ? 0.0f : durability / maxDurability;
}

void ShowDurability(const InventoryItemInstance& item, float maxDurability, const engine::Ref<ui::Image>& bar,
                    const engine::Ref<ui::Text>& text) {
  // An item without instance properties counts as 0, which gives an empty bar whatever the maximum
  // is.
  const float durability = item.ItemInstanceProperty ? item.ItemInstanceProperty->Durability : 0.0f;
  if (bar) bar->SetFillAmount(DurabilityRatio(durability, maxDurability));
  if (text) text->SetText(FloatText(durability) + "/" + FloatText(maxDurability));
}

}  // namespace game
