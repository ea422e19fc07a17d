#pragma once
// The fight page's HUD as the fight scene ships it: the widget tree under the fight canvas, the
// templates of its weapon, item and floating-number views and of the shield's large bar.
#include "Scripts/AR/CombatHUD/CombatHud.h"

namespace game {

// The name the shield templates give as their bar's template.
inline constexpr const char* SHIELD_BAR_TEMPLATE = "UIShieldProgressBar";

// Makes the HUD's widgets on the fight page and the HUD itself under the canvas object, and
// registers the shield bar's template.
engine::Ref<CombatHud> MakeCombatHud(engine::GameObject& canvas, engine::GameObject& page);

}  // namespace game
