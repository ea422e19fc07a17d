#pragma once
// A designer-set range of whole numbers.
namespace game {

struct IntRange {
  int min = 0;
  int max = 0;
};

}  // namespace game
