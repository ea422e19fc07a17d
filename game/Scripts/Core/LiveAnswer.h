#pragma once
// The one component that answers an interface a lower folder declares and a higher folder's
// manager fills in, so that the lower folder never includes the higher one. Held as a checked
// reference to that component: a gone one answers no more. One per interface and engine run.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RunState.h"

namespace game {

template <class Face>
class LiveAnswer {
 public:
  // Null while no component answers.
  static Face* Get() {
    const Held& held = engine::RunState<Held>();
    return held.owner ? held.face : nullptr;
  }
  // The owner's face answers from now on, for as long as the owner lives.
  static void Set(engine::Component& owner, Face& face) { engine::RunState<Held>() = Held{engine::RefTo(&owner), &face}; }

 private:
  struct Held {
    engine::Ref<engine::Component> owner;
    Face* face = nullptr;
  };
};

}  // namespace game
