#pragma once
// The free places of one jail tier: the number, on a background that tells whether any is free.
#include <string>
#include <vector>

#include "engine/All.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class TierSlotCounter : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Text> _numberText;
  engine::Ref<ui::Image> _counterBackground;
  std::vector<std::string> _counterBackgrounds;  // 0: none free, 1: some free

  void Init(int number);
};

}  // namespace game
