#pragma once
// One possible reward of a task kind, as a picture.
#include <optional>
#include <string>

#include "Scripts/Manager/TaskRewardPicture.h"
#include "engine/All.h"
#include "ui/Image.h"

namespace game {

class UITaskRewardSlot : public TaskRewardPicture {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _image;

  void Init(const std::optional<std::string>& sprite) override;
};

}  // namespace game
