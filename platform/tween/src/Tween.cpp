#include "tween/Tween.h"

#include "TweenState.h"

namespace tween {

Tween& Tween::SetEase(Ease ease) {
  if (_state) _state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (_state) _state->delay = seconds > 0.0 ? seconds : 0.0;
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  if (_state) {
    _state->update = type;
    _state->ignoreTimeScale = ignoreTimeScale;
  }
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (_state) _state->id = std::move(id);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_state) _state->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!_state || _state->killed) return;
  if (complete) {
    _state->Complete();
  } else {
    _state->killed = true;
  }
}

bool Tween::IsActive() const { return _state && !_state->killed; }
bool Tween::IsComplete() const { return _state && _state->complete; }
double Tween::Elapsed() const { return _state ? _state->elapsed : 0.0; }
double Tween::Duration() const { return _state ? _state->duration : 0.0; }

const std::string& Tween::id() const {
  static const std::string none;
  return _state ? _state->id : none;
}

}  // namespace tween
