#pragma once
// The pop-up that tells of one hub's new state: a coloured header, the message and the state image.
#include <string>

#include "Scripts/Map/UIInvasionStates.h"
#include "Scripts/UI/Popups/Popup.h"
#include "ui/Text.h"

namespace game {

class HubNotificationPopup : public Popup {
 public:
  static constexpr const char* HUB_STATE_TEXT_UNDER_ATTACK = "INVASION FOUND";
  static constexpr const char* HUB_STATE_TEXT_INVASION = "INVASION TRIGGERED";
  static constexpr const char* HUB_STATE_TEXT_DESTROYED = "YOU LOST!";

  // Designer-set.
  engine::Ref<ui::Text> _invasionStateText;
  engine::Ref<ui::Text> _notificationText;
  engine::Ref<UIInvasionStates> _invasionStates;

  void Init(HubState state, const std::string& text);
  static std::string SetInvasionStateText(HubState state);
  void OnPopupClick() { Hide(); }
};

}  // namespace game
