#pragma once
// The layouts of the item information screens (one per kind), the transfer screen and the stat
// bubble, on a 1080 x 1920 canvas. Buttons are named for scenarios: "EquipButton",
// "FavouriteButton", "CompareButton", "TransferButton", "CloseButton", "UseButton"; the transfer
// screen's "DeleteMode", "ConfirmDelete", "Plus", "Minus", "CloseButton".
#include "engine/Template.h"

namespace game {

class ItemInfoScreenHandler;

namespace ItemInfoScreenTemplates {

engine::Template PopupInfo();
engine::Template Transfer();
// Gives the dispatch its eight screen templates.
void Install(ItemInfoScreenHandler& handler);

}  // namespace ItemInfoScreenTemplates

}  // namespace game
