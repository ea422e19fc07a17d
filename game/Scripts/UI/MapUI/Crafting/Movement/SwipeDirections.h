#pragma once
// The moves of the cursor's current place, by view, in the order they were found (a view found
// again keeps its place and takes the new direction).
#include <utility>
#include <vector>

#include "Scripts/UI/MapUI/Crafting/Movement/SwipeDirectionType.h"

namespace game::crafting {

template <class View>
class SwipeDirections {
 public:
  void Set(View* view, SwipeDirectionType direction) {
    for (auto& entry : _entries)
      if (entry.first == view) {
        entry.second = direction;
        return;
      }
    _entries.emplace_back(view, direction);
  }
  // The first view with the direction; nothing when none has it.
  View* Find(SwipeDirectionType direction) const {
    for (const auto& entry : _entries)
      if (entry.second == direction) return entry.first;
    return nullptr;
  }
  void Clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  const std::vector<std::pair<View*, SwipeDirectionType>>& Entries() const { return _entries; }

 private:
  std::vector<std::pair<View*, SwipeDirectionType>> _entries;
};

}  // namespace game::crafting
