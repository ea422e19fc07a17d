#pragma once
// A particle system: played, stopped, and done by itself after its duration unless it loops.
// Nothing is drawn; each play is kept by the run's Recorder. Deactivating its object stops it.
#include <optional>

#include "engine/Component.h"

namespace fx {

class ParticleSystem : public engine::Component {
 public:
  double duration = 1.0;  // seconds of scaled time
  bool loop = false;

  void Play();  // nothing while already playing
  void Stop();
  bool isPlaying();

 protected:
  void Update() override { Refresh(); }
  void OnDisable() override { Stop(); }

 private:
  void Refresh();
  std::optional<std::size_t> _record;  // the open record while playing
  double _startedAt = 0.0;
};

}  // namespace fx
