/*
 * Fills the pop-up with one hub's message, state image and coloured header. The header is built as
 * rich text, so the colour tags travel inside the string handed to the text widget.
 */
#include "Scripts/UI/MapUI/Hub/HubNotificationPopup.h"

namespace game {

void HubNotificationPopup::Init(HubState state, const std::string& text) {
  if (_notificationText) _notificationText->SetText(text);
  if (_invasionStates) _invasionStates->SetState(state);
  if (_invasionStateText) _invasionStateText->SetText(SetInvasionStateText(state));
}

std::string HubNotificationPopup::SetInvasionStateText(HubState state) {
  switch (state) {
    case HubState::UnderAttack: return std::string("<color=#FFE600>") + HUB_STATE_TEXT_UNDER_ATTACK + "</color>";
    case HubState::Invasion: return std::string("<color=#FF5C00>") + HUB_STATE_TEXT_INVASION + "</color>";
    case HubState::Destroyed: return std::string("<color=#FF5C00>") + HUB_STATE_TEXT_DESTROYED + "</color>";
    // A state without a header, such as Normal, gives an empty string, which blanks the header of
    // a reused pop-up.
    default: return {};
  }
}

}  // namespace game
