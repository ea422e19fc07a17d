#pragma once
// An image that shows a sprite per hub state; a state without a sprite leaves the image as it is.
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Events/EventPayloads.h"
#include "engine/All.h"
#include "ui/Image.h"

namespace game {

class UIInvasionStates : public engine::Component {
 public:
  // Designer-set, in the designer's order.
  engine::Ref<ui::Image> _imageToChange;
  std::vector<std::pair<HubState, std::string>> _stateSprites;

  void SetState(HubState state);
};

}  // namespace game
