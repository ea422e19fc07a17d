#pragma once
// One picture of a task kind's possible reward, as `TaskManager::GetRewards` fills the copies of a
// slot template with it; the task screens' slot (`UITaskRewardSlot`) is one.
#include <optional>
#include <string>

#include "engine/Component.h"

namespace game {

class TaskRewardPicture : public engine::Component {
 public:
  // None shows an empty picture.
  virtual void Init(const std::optional<std::string>& sprite) = 0;
};

}  // namespace game
