#pragma once
// A part of a component (a plain object the component holds), reached through a checked reference
// to that component: empty once the component is gone, so that an answer arriving later finds
// nothing to change.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

template <class Part>
class PartRef {
 public:
  PartRef(engine::Component& owner, Part& part) : _owner(owner.Self<engine::Component>()), _part(&part) {}

  explicit operator bool() const { return static_cast<bool>(_owner); }
  Part* operator->() const { return _owner ? _part : nullptr; }
  Part& operator*() const { return *operator->(); }

 private:
  engine::Ref<engine::Component> _owner;
  Part* _part;
};

}  // namespace game
