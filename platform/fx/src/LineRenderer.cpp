#include "fx/LineRenderer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/Recorder.h"

namespace fx {

void LineRenderer::SetPositions(std::vector<glm::vec3> points) {
  _points = std::move(points);
  Keep();
}

void LineRenderer::SetPositionCount(int count) {
  _points.resize(count > 0 ? static_cast<std::size_t>(count) : 0, glm::vec3(0.0f));
  Keep();
}

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
  if (index < 0 || index >= positionCount()) return;
  _points[static_cast<std::size_t>(index)] = point;
  Keep();
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return _points[static_cast<std::size_t>(index)];
}

void LineRenderer::OnEnable() {
  const glm::vec3 at = _points.empty() ? transform().position() : _points.front();
  _record = Recorder::Current().Open(EffectKind::Line, gameObject().Path(), at, engine::Time::time());
  Keep();
}

void LineRenderer::OnDisable() {
  if (!_record) return;
  Recorder::Current().Close(*_record, engine::Time::time());
  _record.reset();
}

void LineRenderer::Keep() {
  if (_record) Recorder::Current().At(*_record).points = _points;
}

}  // namespace fx
