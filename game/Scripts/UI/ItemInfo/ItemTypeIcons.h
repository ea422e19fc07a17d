#pragma once
// The damage-type icons of a weapon (or an alien) on the item screens: a primary icon, hidden for
// no type, and one secondary icon per listed type; each icon's element names its type in a bubble.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/Ref.h"
#include "ui/Image.h"

namespace game {

class InteractableUIElement;
class WeaponItem;

struct ItemTypeIconViews {
  engine::Ref<ui::Image> Primary;
  engine::Ref<InteractableUIElement> PrimaryElement;
  std::vector<engine::Ref<ui::Image>> Secondary;
  std::vector<engine::Ref<InteractableUIElement>> SecondaryElements;
};

// The icon of a type name from the type storage ("Physical", "Fire", "Shoes", ...).
std::string TypeIcon(const std::string& typeName);
// Primary icon and element by name; no name (or "None" when hideNone) hides the primary image.
void SetPrimaryType(ItemTypeIconViews& views, const std::string& typeName, bool hideNone = true);
// Secondary icon i and element i for entry i; a list longer than the views stops at the views.
void SetSecondaryTypes(ItemTypeIconViews& views, const std::vector<DamageType>& types);
// A weapon's basic type as the primary icon and its damage types as the secondary ones.
void SetWeaponTypes(ItemTypeIconViews& views, const WeaponItem& weapon);

}  // namespace game
