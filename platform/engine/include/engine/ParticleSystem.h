#pragma once
// A particle effect as far as the game can tell: it plays for its duration (or until stopped, when
// it loops), and its particles live on for their lifetime after the last is emitted. Scaled time.
#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 1.0f;       // seconds of emission
  float startLifetime = 0.5f;  // seconds each particle lives
  bool loop = false;
  bool playOnAwake = false;

  void Play();
  void Stop();  // ends emission; the particles already out live on
  bool isPlaying() const;  // emitting
  bool IsAlive() const;    // emitting or particles left
  bool isStopped() const { return !IsAlive(); }

 protected:
  void Awake() override;

 private:
  double EmissionEnd() const;
  bool _played = false;
  double _playedAt = 0.0;
  double _stoppedAt = -1.0;
};

}  // namespace engine
