#pragma once
// What a task row and a task's detail pop-up show alike: the kind's icon, the description chosen by
// that icon, and the suffix (alien or hub picture, with the tier when the kind has one). A task whose
// kind is not in the title data shows no icon, no description and no reward pictures.
#include <optional>
#include <string>

#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/TitleData/TasksTitleData.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

struct TaskLook {
  static constexpr const char* TYPE_TIER_ONE = "Tier 1";
  static constexpr const char* TYPE_TIER_TWO = "Tier 2";

  engine::Ref<ui::Image> taskTypeIcon;
  engine::Ref<ui::Text> taskDescription;
  engine::Ref<ui::Image> taskTypeSuffix;
  engine::Ref<ui::Text> taskDescriptionSuffix;
  std::string alienSprite;
  std::string hubSprite;

  // The icon, then the description read from it.
  void ShowIconAndDescription(const ActiveTaskData& task, const std::optional<TaskData>& kind) const;
  void ShowSuffix(TaskType type) const;
  // Always sets the picture; writes the text when there is one and hides the text otherwise.
  void SetDescriptionSuffix(const std::string& sprite, const std::optional<std::string>& text) const;
};

}  // namespace game
