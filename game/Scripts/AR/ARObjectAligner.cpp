/*
 * Projects the target through the camera each frame, scales the point to the view and judges it
 * against a centred window. One verdict carries both the word sent to listeners and the log line,
 * and a null log line is what marks the target as aligned. The event sits in the engine's run
 * state, not in a component, so listeners need no aligner instance to subscribe.
 */
#include "Scripts/AR/ARObjectAligner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunState.h"
#include "engine/Screen.h"

namespace game {

namespace {

struct AlignerEvents {
  engine::Event<const std::string&> onAlignUpdate;
};

// The window's edges belong to it; the slack absorbs the float form of edges like 0.85.
constexpr float EDGE_SLACK = 1e-6f;

struct Verdict {
  const char* word;
  const char* log;
};

// Half of each restriction is cut from either side: 0.3 leaves 0.15 to 0.85. Depth is judged
// before the sides, as x and y mislead for a point behind the camera. Horizontal comes before
// vertical, so (0.1, 0.9) in front gives "left", not "up".
Verdict Judge(const glm::vec3& v, float horizontalRestriction, float verticalRestriction) {
  const float g = horizontalRestriction * 0.5f;
  const float h = verticalRestriction * 0.5f;
  if (v.z > 0.0f && v.x >= g - EDGE_SLACK && v.x <= 1.0f - g + EDGE_SLACK && v.y >= h - EDGE_SLACK &&
      v.y <= 1.0f - h + EDGE_SLACK)
    return {"found", nullptr};
  if (v.z <= 0.0f) return {"behind", "[AR Spawner] The object is behind the camera."};
  if (v.x < g) return {"left", "[AR Spawner] The object is to the left of the restricted viewport."};
  if (v.x > 1.0f - g) return {"right", " [AR Spawner]The object is to the right of the restricted viewport."};
  if (v.y < h) return {"down", " [AR Spawner]The object is below the restricted viewport."};
  return {"up", " [AR Spawner]The object is above the restricted viewport."};
}

}  // namespace

engine::Event<const std::string&>& ARObjectAligner::OnAlignUpdate() { return engine::RunState<AlignerEvents>().onAlignUpdate; }

const char* ARObjectAligner::Direction(const glm::vec3& v, float horizontal, float vertical) {
  return Judge(v, horizontal, vertical).word;
}

void ARObjectAligner::SetObjectToAlign(const engine::Ref<engine::GameObject>& object) {
  _objectToAlignTo = object;
  _hasObjectToAlign = true;
}

void ARObjectAligner::RemoveObjectToAlign() {
  _objectToAlignTo = {};
  _hasObjectToAlign = false;
}

void ARObjectAligner::Update() {
  // The flag is tested, not the reference, so a target destroyed while set turns the result false
  // instead of leaving the old one standing.
  if (_hasObjectToAlign) _isAligned = CheckAlignment();
}

bool ARObjectAligner::CheckAlignment() {
  // A target that is gone, or no camera, is out of view.
  if (!_objectToAlignTo || !_camera) return false;
  const glm::vec3 screen = _camera->WorldToScreenPoint(_objectToAlignTo->transform().position());
  // Pixels become shares of the screen, so 540 on a width of 1080 gives 0.5; z stays a depth.
  const glm::vec3 viewport(screen.x / engine::Screen::width(), screen.y / engine::Screen::height(), screen.z);
  const Verdict verdict = Judge(viewport, horizontalRestriction, verticalRestriction);
  // These lines come every frame, so they stay at debug level.
  if (verdict.log) {
    engine::Log::Debug(verdict.log);
    engine::Log::Debug("[AR Spawner] not in view");
  }
  // Listeners run before Update stores the result, so IsAligned still gives the previous frame's
  // answer inside the event.
  OnAlignUpdate().Invoke(verdict.word);
  return verdict.log == nullptr;
}

}  // namespace game
