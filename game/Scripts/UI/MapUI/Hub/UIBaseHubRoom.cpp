/*
 * Keeps a hub room's level and writes it to its label.
 */
#include "Scripts/UI/MapUI/Hub/UIBaseHubRoom.h"

#include <string>

namespace game {

void UIBaseHubRoom::SetRoomLevel(int level) {
  _roomLevel = level;
  if (_roomLevelText) _roomLevelText->SetText(std::to_string(level));
}

}  // namespace game
