#pragma once
// A feedback player: one clip on one track, played, paused, resumed and stopped. The device is
// silent, but the player keeps every state a listener would notice (what plays, how far in, on which
// track, how loud) and writes each change to the log. A non-looping clip of known length ends by
// itself as the run's time passes; any other clip never ends by itself, so nothing moves it frame
// by frame: its place is read from the clock of the run that plays it. A player may carry floating
// combat text, shown with each play.
#include <memory>

#include <glm/vec3.hpp>

#include "audio/Clip.h"
#include "audio/FloatingText.h"
#include "audio/Track.h"

namespace audio {

enum class PlayState { Stopped, Playing, Paused };

class FeedbackPlayer : public std::enable_shared_from_this<FeedbackPlayer> {
 public:
  // volume is the player's own, 0 to 1 (clamped; not a number reads as 1).
  static std::shared_ptr<FeedbackPlayer> Create(Clip clip, Track track, float volume = 1.0f);

  // Makes the player known to the run's sound-track manager, so that track requests and the clock
  // reach it. Playing does it too, for a player that nobody initialised.
  void Initialise();
  void Play();    // from the clip's start, also when it is already playing
  // Played at a place with an intensity (0 to 1), as the fight plays its hit feedback on a unit.
  void Play(const glm::vec3& position, float intensity = 1.0f);
  void Pause();   // only while playing
  void Resume();  // only while paused
  void Stop();    // back to the start; nothing when already stopped

  bool IsPlaying() const { return _state == PlayState::Playing; }
  bool IsPaused() const { return _state == PlayState::Paused; }
  PlayState state() const { return _state; }
  const Clip& clip() const { return _clip; }
  Track track() const { return _track; }
  float volume() const { return _volume; }
  double position() const;  // seconds into the clip
  double Duration() const { return _clip.length; }  // seconds a play lasts; 0 when unknown
  const glm::vec3& playedAt() const { return _playedAt; }
  float intensity() const { return _intensity; }

  // The floating text part, made on first use; FloatingText() is empty without one.
  FloatingTextFeedback& AddFloatingText();
  FloatingTextFeedback* FloatingText() { return _floatingText.get(); }
  // As heard: its own volume times its track's and the master's.
  float EffectiveVolume() const;

 private:
  friend class SoundTrackManager;
  FeedbackPlayer(Clip clip, Track track, float volume);
  bool EndsByItself() const { return !_clip.loop && _clip.length > 0.0; }
  void Advance(double seconds);
  // A clip that never ends by itself counts from here on the run's clock while it plays.
  void Counts(std::shared_ptr<const double> clock);
  void Report(const char* change) const;

  Clip _clip;
  Track _track;
  float _volume;
  PlayState _state = PlayState::Stopped;
  double _position = 0.0;  // of a clip counted on a clock: where it was when it began to count
  std::shared_ptr<const double> _clock;  // the seconds the run that plays it has moved on
  double _clockAtStart = 0.0;
  glm::vec3 _playedAt{0.0f};
  float _intensity = 1.0f;
  std::unique_ptr<FloatingTextFeedback> _floatingText;
};

}  // namespace audio
