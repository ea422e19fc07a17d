#pragma once
// The durability bar and text of an item screen: Durability / MaxDurability and
// "Durability/MaxDurability". A maximum of 0 shows an empty bar, never a division by zero.
#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "engine/Ref.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

float DurabilityRatio(float durability, float maxDurability);
void ShowDurability(const InventoryItemInstance& item, float maxDurability, const engine::Ref<ui::Image>& bar,
                    const engine::Ref<ui::Text>& text);

}  // namespace game
