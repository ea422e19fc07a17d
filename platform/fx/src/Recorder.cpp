#include "fx/Recorder.h"

#include "engine/RunState.h"

namespace fx {

Recorder& Recorder::Current() { return engine::RunState<Recorder>(); }

std::vector<EffectRecord> Recorder::Of(EffectKind kind, const std::string& object) const {
  std::vector<EffectRecord> out;
  for (const auto& r : _records)
    if (r.kind == kind && (object.empty() || r.object == object)) out.push_back(r);
  return out;
}

std::size_t Recorder::Open(EffectKind kind, std::string object, const glm::vec3& position, double start) {
  EffectRecord r;
  r.kind = kind;
  r.object = std::move(object);
  r.position = position;
  r.start = start;
  _records.push_back(std::move(r));
  return _records.size() - 1;
}

void Recorder::Close(std::size_t index, double end) {
  if (index < _records.size() && !_records[index].end) _records[index].end = end;
}

}  // namespace fx
