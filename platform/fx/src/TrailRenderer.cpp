#include "fx/TrailRenderer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/Recorder.h"

namespace fx {

void TrailRenderer::SetEmitting(bool value) {
  if (_emitting == value) return;
  _emitting = value;
  if (!isActiveAndEnabled()) return;
  if (value) {
    Begin();
  } else {
    End();
  }
}

void TrailRenderer::Clear() {
  _points.clear();
  ++_clears;
}

const std::vector<glm::vec3> TrailRenderer::positions() const {
  std::vector<glm::vec3> out;
  for (const auto& p : _points) out.push_back(p.position);
  return out;
}

void TrailRenderer::OnEnable() {
  if (_emitting) Begin();
}

void TrailRenderer::OnDisable() { End(); }

void TrailRenderer::LateUpdate() {
  const double now = engine::Time::time();
  std::erase_if(_points, [&](const Point& p) { return now - p.at >= time; });
  if (!_emitting) return;
  const glm::vec3 at = transform().position();
  _points.push_back({at, now});
  if (_record) Recorder::Current().At(*_record).points.push_back(at);
}

void TrailRenderer::Begin() {
  if (_record) return;
  _record = Recorder::Current().Open(EffectKind::Trail, gameObject().Path(), transform().position(),
                                     engine::Time::time());
}

void TrailRenderer::End() {
  if (!_record) return;
  Recorder::Current().Close(*_record, engine::Time::time());
  _record.reset();
}

}  // namespace fx
