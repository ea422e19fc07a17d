#pragma once
// The compare screen's layout and its three card layouts (weapon, shield, outfit), on a 1080 x 1920
// canvas. Scenario names: "ChooseType/ChooseChargeable" (and Projectile, Melee), the kind buttons
// "List/Chargeable" (and Projectile, Melee), the cards under "List/Cards/Content" with their
// "RightArrow", "LeftArrow" and "ItemImage/Button", and "CloseButton".
#include "engine/Template.h"

namespace game::CompareScreenTemplates {

engine::Template Screen();
engine::Template WeaponCard();
engine::Template ShieldCard();
engine::Template OutfitCard();

}  // namespace game::CompareScreenTemplates
