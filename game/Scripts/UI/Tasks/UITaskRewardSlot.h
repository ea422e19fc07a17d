#pragma once
// One possible reward of a task kind, as a picture.
#include <optional>
#include <string>

#include "engine/All.h"
#include "ui/Image.h"

namespace game {

class UITaskRewardSlot : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _image;

  // None shows an empty picture.
  void Init(const std::optional<std::string>& sprite);
};

}  // namespace game
