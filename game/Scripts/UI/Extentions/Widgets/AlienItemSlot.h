#pragma once
// A slot that shows a caught alien's icon and keeps the alien it stands for.
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/UI/Extentions/Widgets/MenuItemSlot.h"

namespace game {

class AlienItemSlot : public MenuItemSlot {
 public:
  const std::optional<game::AlienInstance>& AlienInstance() const { return _alienInstance; }

  using MenuItemSlot::InitSlot;
  void InitSlot(const game::AlienInstance& alien, const std::optional<std::string>& sprite);

 private:
  std::optional<game::AlienInstance> _alienInstance;
};

// The slots of one row of a grid of aliens.
struct AlienItemRow {
  std::vector<engine::Ref<AlienItemSlot>> Slots;
};

}  // namespace game
