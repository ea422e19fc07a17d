#pragma once
// The layouts of the map's menus, with their objects named for scenarios:
//   PlayerDataScreen: Username, Level, ExpBar, Steps, Calories, Milestone1, Milestone2, Ring, RingBG,
//     Week1/Day1..Day7, Week2/Day1..Day7, SettingsButton, RenameButton, CloseButton
//   RenameScreen: NameInput, StatusText, ConfirmButton, CloseButton
//   InGameMenu (a SettingsPage): Main (LogOutButton, SoundButton, InfoButton, ReportButton,
//     TestSceneButton in development only, CloseButton), Sound (Master, Music, Effects, BackButton),
//     Info (ReplayTutorialButton, BackButton), Report (DiscordButton, WebsiteButton, BackButton)
//   RadialMenu: MenuButton (with its dot BaseDot), CloseMenuButton, AlienBagButton, ProfileButton,
//     InventoryButton (InventoryDot), TaskListButton (TaskDot)
#include "engine/All.h"

namespace game::MapMenuTemplates {

inline constexpr const char* PLAYER_DATA_SCREEN = "PlayerDataScreen";
inline constexpr const char* RENAME_SCREEN = "RenameScreen";
inline constexpr const char* IN_GAME_MENU = "InGameMenu";
inline constexpr const char* RADIAL_MENU = "RadialMenu";

engine::Template PlayerDataScreen();
engine::Template RenameScreen();
engine::Template InGameMenu();
engine::Template RadialMenu();
// Every menu template, unless a template of its name exists.
void RegisterMissing();

}  // namespace game::MapMenuTemplates
