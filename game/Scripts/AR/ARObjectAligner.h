#pragma once
// Keeps the spawned alien aligned with the room; the fight controller hands it the alien's transform
// at each spawn and takes it away at the alien's end.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

class ARObjectAligner : public engine::Component {
 public:
  void SetObjectToAlign(const engine::Ref<engine::GameObject>& object) { _objectToAlign = object; }
  void RemoveObjectToAlign() { _objectToAlign = {}; }
  const engine::Ref<engine::GameObject>& ObjectToAlign() const { return _objectToAlign; }

 private:
  engine::Ref<engine::GameObject> _objectToAlign;
};

}  // namespace game
