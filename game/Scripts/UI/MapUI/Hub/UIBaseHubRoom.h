#pragma once
// A room of a hub (jail, heal): a screen that knows its hub's record and shows its level.
#include "Scripts/Core/Data/Hubs/HubData.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "ui/Text.h"

namespace game {

class UIBaseHubRoom : public GameScreen {
 public:
  // Designer-set.
  engine::Ref<ui::Text> _roomLevelText;

  void SetRoomLevel(int level);
  void SetHubData(const HubData& hubData) { _hubData = hubData; }
  const HubData& hubData() const { return _hubData; }
  int roomLevel() const { return _roomLevel; }

 protected:
  HubData _hubData;
  int _roomLevel = 1;
};

}  // namespace game
