#include "Scripts/UI/ItemInfo/StackableItemInfoScreen.h"

#include "Scripts/Core/Data/Inventory/StackableItemSpaceSize.h"
#include "Scripts/UI/Extentions/Widgets/UIMinMaxProgressBar.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

void StackableItemInfoScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  ItemInfoScreen::Init(item, inventory, slotIndex);
  if (!item || !item->ItemTemplate) return;
  const auto& friendlyId = item->ItemTemplate->FriendlyID;
  StackableItemSpaceSize space;
  if (const auto* record = SpaceRecord()) {
    space = *record;
  } else {
    engine::Log::Error("[ItemResourcesScreen] Trying to get item space size which does not exist! Item id: " + friendlyId);
    // Shown only; nothing is stored.
    space = StackableItemSpaceSize(friendlyId, item->Amount, DEFAULT_MAX_SIZE, true, false, engine::Time::UtcNow());
  }
  if (_progressBar) {
    _progressBar->Initialize(static_cast<float>(space.Space.Max));
    _progressBar->UpdateFillBarValue(static_cast<float>(item->Amount));
  }
  // A stack short of its maximum is the usual case; only a count the sizes disagree on is a fault.
  if (item->Amount != space.Space.Min)
    engine::Log::Warning("[ItemResourcesScreen] Inconsistencies between inventory and sizes for the item " + friendlyId);
}

}  // namespace game
