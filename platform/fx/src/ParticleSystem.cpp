#include "fx/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/Recorder.h"

namespace fx {

void ParticleSystem::Play() {
  Refresh();
  if (_record) return;
  _startedAt = engine::Time::time();
  _record = Recorder::Current().Open(EffectKind::Particles, gameObject().Path(), transform().position(), _startedAt);
}

void ParticleSystem::Stop() {
  Refresh();
  if (!_record) return;
  Recorder::Current().Close(*_record, engine::Time::time());
  _record.reset();
}

bool ParticleSystem::isPlaying() {
  Refresh();
  return _record.has_value();
}

void ParticleSystem::Refresh() {
  if (!_record || loop) return;
  const double endsAt = _startedAt + (duration > 0.0 ? duration : 0.0);
  if (engine::Time::time() < endsAt) return;
  Recorder::Current().Close(*_record, endsAt);
  _record.reset();
}

}  // namespace fx
