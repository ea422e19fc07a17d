#pragma once
// The tutorials of a new player's first fight and of the map after it: scanning the room (with AR
// on), the combat tutorial's four steps (the HUD, dodging, the shield and the stun, weakening and
// the catch) and the tour of the map's menus once the fight's reward screen is closed. Their
// layouts are here; their narrator texts are content (Settings/Strings/Tutorial*).
#include <vector>

#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/Templates/TutorialOverlay.h"

namespace game::FightTutorialTemplates {

inline constexpr const char* SCANNING = "ScanningTutorial";
inline constexpr const char* COMBAT = "CombatTutorial";
inline constexpr const char* ON_MAP = "OnMapTutorial";

engine::Template ScanningTutorial(const tutorial_overlay::OverlayTexts& texts);
engine::Template CombatTutorial(const tutorial_overlay::OverlayTexts& texts);
engine::Template OnMapTutorial(const tutorial_overlay::OverlayTexts& texts);

// The three, with the shipped texts, for the tutorial manager's list.
std::vector<TutorialTemplate> ShippedFightTutorials();

}  // namespace game::FightTutorialTemplates
