#pragma once
// A caught alien's icon on its tier's background (the jail's confirmation page).
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "engine/All.h"
#include "ui/Image.h"

namespace game {

class TieredAlienSlot : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _slotBackGround;
  std::vector<std::string> _tierImages;  // one per tier, index = tier - 1
  engine::Ref<ui::Image> _alienImage;

  void Init(const AlienInstance& alien);
  const std::optional<AlienInstance>& AssignedAlien() const { return _assignedAlien; }
  // The alien kind's tier from the title data; 0 when the kind is unknown.
  static int TierOf(const AlienInstance& alien);

 private:
  std::optional<AlienInstance> _assignedAlien;
};

}  // namespace game
