#pragma once
// The tutorial narrator's text frame: the line said and, when wanted, the tap-to-continue hint.
#include <string>

#include "engine/All.h"
#include "ui/Text.h"

namespace game {

class UINarratorFrame : public engine::Component {
 public:
  // Designer-set.
  bool ShowTapToContinueText = true;
  engine::Ref<ui::Text> Text;
  engine::Ref<ui::Text> TapToContinueText;

  void SetText(const std::string& text);
  void SetTapToContinueVisibility(bool visible);

 protected:
  void Start() override { SetTapToContinueVisibility(ShowTapToContinueText); }
};

}  // namespace game
