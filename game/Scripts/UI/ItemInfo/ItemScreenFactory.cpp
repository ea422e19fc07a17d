/*
 * Maps an item definition to one of the handler's templates and opens that screen beside the
 * handler. The template is checked before the open screen is destroyed, so an item without one
 * leaves the current screen standing. The handler then takes the new screen as its active one and
 * listens to it, and only after that is the screen initialised.
 */
#include "Scripts/UI/ItemInfo/ItemScreenFactory.h"

#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/Scriptables/Items/WeaponItem.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"
#include "engine/Find.h"

namespace game {

// Weapon and shield classes are tested before the inventory type, so a WeaponItem of an unlisted
// weapon type ends with null and never reaches the second switch.
const engine::Template* ItemScreenFactory::ChooseTemplate(const ItemBase& definition, const ItemInfoScreenHandler& handler) {
  using T = InventoryItemType;
  if (const auto* weapon = dynamic_cast<const WeaponItem*>(&definition)) {
    switch (weapon->WeaponType()) {
      case T::Projectile: return &handler.WeaponProjectileScreen;
      case T::Chargeable: return &handler.WeaponChargeableScreen;
      case T::Melee: return &handler.WeaponMeleeScreen;
      case T::Throwable: return &handler.WeaponThrowableScreen;
      default: return nullptr;
    }
  }
  if (dynamic_cast<const ShieldItem*>(&definition)) return &handler.WeaponShieldScreen;
  switch (definition.InventoryItemType) {
    case T::Potion: return &handler.ItemPotionsScreen;
    case T::Outfit: return &handler.ItemOutfitScreen;
    case T::Resource: return &handler.ItemResourcesScreen;
    default: return nullptr;
  }
}

void ItemScreenFactory::InstantiateItemScreen(const std::shared_ptr<InventoryItemInstance>& item,
                                              ItemInfoScreenHandler& handler) {
  if (!item || !item->ItemTemplate) return;
  const auto* screenTemplate = ChooseTemplate(*item->ItemTemplate, handler);
  if (!screenTemplate || !*screenTemplate) return;
  if (auto open = handler.ActiveItemInfoScreen) {
    handler.ForgetActiveScreen();
    engine::Destroy(open->gameObject());
  }
  auto object = engine::Instantiate(*screenTemplate, handler.gameObject().parent());
  auto screen = object ? object->GetComponent<ItemInfoScreen>() : engine::Ref<ItemInfoScreen>{};
  if (!screen) return;
  handler.ActiveItemInfoScreen = screen;
  handler.ListenTo(*screen);
  // Runs last, so whatever Init raises already finds the handler listening.
  screen->Init(item, handler.InventoryScreen.Get(), handler.SlotIndex);
}

}  // namespace game
