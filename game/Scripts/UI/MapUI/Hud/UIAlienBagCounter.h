#pragma once
// The number of caught aliens the player carries.
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "engine/All.h"
#include "ui/Text.h"

namespace game {

class UIAlienBagCounter : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Text> _aliensCaughtText;

  void SetCaughtAliensCount(const std::vector<AlienInstance>& aliens);

 protected:
  void OnEnable() override;
};

}  // namespace game
