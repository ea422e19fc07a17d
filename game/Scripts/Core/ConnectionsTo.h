#pragma once
// Connections to the events of several objects, kept per object, so that the ones to an object can
// be dropped when it leaves (a pooled ship returned, a timer forgotten) while the others stay.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Connection.h"
#include "engine/Ref.h"

namespace game {

template <class T>
class ConnectionsTo {
 public:
  void Keep(const engine::Ref<T>& target, engine::Connection connection) {
    std::erase_if(_held, [](const Held& held) { return !held.first; });
    _held.emplace_back(target, std::move(connection));
  }
  void Drop(const T& target) {
    std::erase_if(_held, [&target](const Held& held) { return held.first.Get() == &target; });
  }
  void DropAll() { _held.clear(); }

 private:
  using Held = std::pair<engine::Ref<T>, engine::Connection>;
  std::vector<Held> _held;
};

}  // namespace game
