#pragma once
// Making and ending the tweens of the current engine run. Tweens start stepping in the frame after
// the one that made them. Unless set otherwise they ease OutQuad, run once a frame on scaled time
// and have no delay; a delayed call ignores the time scale unless asked not to.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "tween/Tween.h"

namespace tween {

// A float read through getter when the tween starts and written through setter at every step;
// with an owner, the tween dies with it.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, double duration,
         const engine::Object* owner = nullptr);

// Transform tweens; the start value is read when the tween starts (after its delay).
Tween Move(const engine::Ref<engine::GameObject>& target, const glm::vec3& end, double duration);  // world
Tween LocalMove(const engine::Ref<engine::GameObject>& target, const glm::vec3& end, double duration);
Tween LocalMoveY(const engine::Ref<engine::GameObject>& target, float height, double duration);
Tween Rotate(const engine::Ref<engine::GameObject>& target, const glm::quat& end, double duration);  // world
Tween Scale(const engine::Ref<engine::GameObject>& target, const glm::vec3& end, double duration);  // local
// From the target's position through the world points, in straight segments at an even speed
// along the whole length (the ease shapes the share of the length, not of each segment).
Tween Path(const engine::Ref<engine::GameObject>& target, std::vector<glm::vec3> points, double duration);

// Calls fn once delay seconds have passed.
Tween DelayedCall(double delay, std::function<void()> fn, bool ignoreTimeScale = true);

// Kill the live tweens with that id, or on that target; returns how many.
int Kill(const std::string& id, bool complete = false);
int Kill(const engine::Ref<engine::GameObject>& target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const std::string& id);
int ActiveCount();

}  // namespace tween
