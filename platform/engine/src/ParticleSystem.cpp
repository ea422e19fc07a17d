#include "engine/ParticleSystem.h"

#include <limits>

#include "engine/Time.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  _played = true;
  _playedAt = Time::time();
  _stoppedAt = -1.0;
}

void ParticleSystem::Stop() {
  if (isPlaying()) _stoppedAt = Time::time();
}

double ParticleSystem::EmissionEnd() const {
  if (!_played) return -std::numeric_limits<double>::infinity();
  if (_stoppedAt >= 0.0) return _stoppedAt;
  return loop ? std::numeric_limits<double>::infinity() : _playedAt + duration;
}

bool ParticleSystem::isPlaying() const { return _played && Time::time() < EmissionEnd(); }

bool ParticleSystem::IsAlive() const { return _played && Time::time() < EmissionEnd() + startLifetime; }

}  // namespace engine
