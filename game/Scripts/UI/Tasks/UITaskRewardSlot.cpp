/*
 * Puts the given sprite name on the slot's image, or an empty name when there is none.
 */
#include "Scripts/UI/Tasks/UITaskRewardSlot.h"

namespace game {

void UITaskRewardSlot::Init(const std::optional<std::string>& sprite) {
  if (_image) _image->SetSprite(sprite.value_or(""));
}

}  // namespace game
