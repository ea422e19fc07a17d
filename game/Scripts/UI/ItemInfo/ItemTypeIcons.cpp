/*
 * Turns type names into sprites and puts them on the icon views, skipping views that are not set.
 * Image and element get the same name, so the icon and its bubble agree.
 */
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Scriptables/Items/WeaponItem.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "engine/GameObject.h"

namespace game {

std::string TypeIcon(const std::string& typeName) {
  if (!IconStorage::Exist()) return {};
  return IconStorage::Instance()->GetIcon(typeName, CatalogItemType::None, SpriteSize::Default).value_or("");
}

void SetPrimaryType(ItemTypeIconViews& views, const std::string& typeName, bool hideNone) {
  // The empty name is covered by hideNone too: with the flag off, it keeps the image active and is
  // looked up like any other name.
  if (hideNone && (typeName.empty() || typeName == "None")) {
    if (views.Primary) views.Primary->gameObject().SetActive(false);
    return;
  }
  if (views.Primary) {
    views.Primary->gameObject().SetActive(true);
    views.Primary->SetSprite(TypeIcon(typeName));
  }
  if (views.PrimaryElement) views.PrimaryElement->SetType(typeName);
}

void SetSecondaryTypes(ItemTypeIconViews& views, const std::vector<DamageType>& types) {
  for (std::size_t i = 0; i < types.size(); ++i) {
    const std::string name = EnumName(types[i]);
    // Images and elements are bounded separately: with 3 types, 2 images and 3 elements, entry 2
    // sets no image but still names its element.
    if (i < views.Secondary.size() && views.Secondary[i]) {
      views.Secondary[i]->gameObject().SetActive(true);
      views.Secondary[i]->SetEnabled(true);
      views.Secondary[i]->SetSprite(TypeIcon(name));
    }
    if (i < views.SecondaryElements.size() && views.SecondaryElements[i]) views.SecondaryElements[i]->SetType(name);
  }
}

void SetWeaponTypes(ItemTypeIconViews& views, const WeaponItem& weapon) {
  SetPrimaryType(views, EnumName(weapon.BasicDamageType));
  SetSecondaryTypes(views, weapon.DamageTypes);
}

}  // namespace game
