#pragma once
// Sending an event to the handlers of one object.
#include <memory>

#include "engine/GameObject.h"
#include "ui/PointerEvents.h"

namespace ui::detail {

// Calls call on every component of object that implements H and is enabled on an active object;
// true when there was one.
template <class H, class F>
bool Execute(engine::GameObject* object, F&& call) {
  if (!object) return false;
  // Handlers may add or remove components, or destroy the object at once.
  const auto keep = object->shared_from_this();
  const auto components = object->components();
  bool handled = false;
  for (const auto& c : components) {
    if (c->IsGone() || !c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<H*>(c.get())) {
      call(*handler);
      handled = true;
    }
  }
  return handled;
}

template <class H>
bool Handles(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (!c->IsGone() && c->isActiveAndEnabled() && engine::detail::ComponentCast<H>(*c)) return true;
  return false;
}

// The object, or its nearest parent, that has a handler for H.
template <class H>
engine::GameObject* HandlerOf(engine::GameObject* object) {
  for (engine::GameObject* o = object; o; o = o->parentObject())
    if (Handles<H>(*o)) return o;
  return nullptr;
}

// The object that takes a press landing on object: the nearest from it up with a pointer-down
// handler, else with a click handler; null when there is none.
inline engine::GameObject* PressTaker(engine::GameObject* object) {
  engine::GameObject* taker = HandlerOf<IPointerDownHandler>(object);
  return taker ? taker : HandlerOf<IPointerClickHandler>(object);
}

}  // namespace ui::detail
