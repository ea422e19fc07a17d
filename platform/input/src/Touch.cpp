#include "input/Touch.h"

#include "InputState.h"

namespace input {

using detail::InputState;

engine::Event<const Finger&>& Touch::OnFingerDown() { return InputState::Current().onFingerDown; }
engine::Event<const Finger&>& Touch::OnFingerUp() { return InputState::Current().onFingerUp; }
engine::Event<const Finger&>& Touch::OnFingerTap() { return InputState::Current().onFingerTap; }
engine::Event<const Finger&>& Touch::OnFingerSwipe() { return InputState::Current().onFingerSwipe; }
engine::Event<const std::vector<Finger>&>& Touch::OnGesture() { return InputState::Current().onGesture; }
const std::vector<Finger>& Touch::Fingers() { return InputState::Current().fingers; }

glm::vec2 Touch::GetScreenCenter(const std::vector<Finger>& fingers) {
  if (fingers.empty()) return glm::vec2(0.0f);
  glm::vec2 sum(0.0f);
  for (const auto& f : fingers) sum += f.screenPosition;
  return sum / static_cast<float>(fingers.size());
}

float Touch::GetPinchScale(const std::vector<Finger>& fingers) {
  if (fingers.size() < 2) return 1.0f;
  glm::vec2 now(0.0f), before(0.0f);
  for (const auto& f : fingers) {
    now += f.screenPosition;
    before += f.lastScreenPosition;
  }
  const float n = static_cast<float>(fingers.size());
  now /= n;
  before /= n;
  float spreadNow = 0.0f, spreadBefore = 0.0f;
  for (const auto& f : fingers) {
    spreadNow += glm::length(f.screenPosition - now);
    spreadBefore += glm::length(f.lastScreenPosition - before);
  }
  return spreadBefore > 0.0f ? spreadNow / spreadBefore : 1.0f;
}

}  // namespace input
