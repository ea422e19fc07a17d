#pragma once
// The tutorials a new player meets on the map: the starter pack, the first spaceship with the first
// equip, and the first hub. Their layouts are here; their narrator texts are content
// (Settings/Strings/Tutorial*).
#include <vector>

#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/Templates/TutorialOverlay.h"

namespace game::MapTutorialTemplates {

inline constexpr const char* STARTER_PACK = "StarterPackTutorial";
inline constexpr const char* FIRST_EQUIP_SCREEN = "FirstEquipTutorial";
inline constexpr const char* HUB = "HubTutorial";

engine::Template StarterPackTutorial(const tutorial_overlay::OverlayTexts& texts);
engine::Template FirstEquipScreenTutorial(const tutorial_overlay::OverlayTexts& texts);
engine::Template HubTutorial(const tutorial_overlay::OverlayTexts& texts);

// The three, with the shipped texts, for the tutorial manager's list.
std::vector<TutorialTemplate> ShippedMapTutorials();

}  // namespace game::MapTutorialTemplates
