#include "Scripts/UI/Extentions/Widgets/AlienItemSlot.h"

namespace game {

void AlienItemSlot::InitSlot(const game::AlienInstance& alien, const std::optional<std::string>& sprite) {
  MenuItemSlot::InitSlot(sprite, std::nullopt, std::nullopt);
  _alienInstance = alien;
}

}  // namespace game
