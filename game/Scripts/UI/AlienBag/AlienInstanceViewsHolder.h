#pragma once
// One cell of the alien bag: the alien's picture on a background of its tier, pressable.
#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/VirtualList.h"

namespace game {

class AlienInstanceViewsHolder : public ui::CellHolder {
 public:
  static constexpr const char* VIEWS = "Views";
  static constexpr const char* ALIEN_ICON = "AlienImage";

  engine::Ref<ui::Image> AlienIcon;
  engine::Ref<ui::Image> SlotIcon;
  engine::Ref<ui::Button> SlotButton;

  void CollectViews() override;
  // The cell layout these paths name.
  static engine::Template CellTemplate();
};

}  // namespace game
