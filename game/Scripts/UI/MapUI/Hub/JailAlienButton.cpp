/*
 * Turns presses on an alien's button into picks and releases in the jail room, and shows the
 * outcome with a marker image. The room decides whether a pick is accepted; the button only
 * mirrors the answer. Init must supply the alien and the room before a press has any effect.
 */
#include "Scripts/UI/MapUI/Hub/JailAlienButton.h"

#include "Scripts/UI/MapUI/Hub/UIJailHubRoom.h"

namespace game {

void JailAlienButton::OnEnable() {
  if (_actionButton) ListenWhileEnabled(_actionButton->onClick.Subscribe(this, &JailAlienButton::ToggleSelected));
}

void JailAlienButton::Init(const AlienInstance& alien, bool interactable, const engine::Ref<UIJailHubRoom>& jailRoom) {
  TieredAlienSlot::Init(alien);
  if (_actionButton) _actionButton->SetInteractable(interactable);
  _jailRoom = jailRoom;
  SetContext(interactable ? JailContextIndicator::Unselected : JailContextIndicator::Disabled);
}

void JailAlienButton::SetContext(JailContextIndicator context) {
  if (!_contextIndicator) return;
  // A sprite missing from the list gives an empty name instead of an out-of-range read.
  const auto mark = [this](std::size_t index) { return index < _contextSprite.size() ? _contextSprite[index] : std::string(); };
  switch (context) {
    case JailContextIndicator::Selected:
      _contextIndicator->SetSprite(mark(1));
      _contextIndicator->gameObject().SetActive(true);
      break;
    case JailContextIndicator::Disabled:
      _contextIndicator->SetSprite(mark(0));
      _contextIndicator->gameObject().SetActive(true);
      break;
    case JailContextIndicator::Unselected:
      _contextIndicator->SetSprite("");
      _contextIndicator->gameObject().SetActive(false);
      break;
  }
}

void JailAlienButton::ToggleSelected() {
  if (!_jailRoom || !AssignedAlien()) return;
  if (_isSelected) {
    // The room is told before the button's own flag and marker change, in step with the pick
    // below.
    _jailRoom->RemoveAlien(*AssignedAlien());
    _isSelected = false;
    SetContext(JailContextIndicator::Unselected);
    return;
  }
  // A pick past the tier's free places is refused by the room; the button stays unpicked.
  if (!_jailRoom->AddAlien(*AssignedAlien())) return;
  _isSelected = true;
  SetContext(JailContextIndicator::Selected);
}

}  // namespace game
