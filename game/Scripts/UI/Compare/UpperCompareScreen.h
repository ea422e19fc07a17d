#pragma once
// The compare screen's header: the card's position out of the number of cards, orange for none,
// yellow for one, cyan otherwise.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Text.h"

namespace game {

class UpperCompareScreen : public engine::Component {
 public:
  static constexpr int MAX_ALPHA_VALUE = 255;

  // Designer-set: every text shows the counter.
  std::vector<engine::Ref<ui::Text>> _textList;

  void UpdateText(int current, int maximum);
};

}  // namespace game
