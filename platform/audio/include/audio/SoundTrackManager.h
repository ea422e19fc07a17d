#pragma once
// The sound-track manager of a run: the volume of each track and the requests that act on every
// player of a track. It follows the players that were initialised or played in this run, and moves
// them along the clock once per frame (real time: sound does not slow down with the time scale):
// the clips that can end by themselves one by one, the others (loops, clips of unknown length) by
// the run's clock they read their place from.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/Track.h"

namespace audio {

class FeedbackPlayer;

class SoundTrackManager {
 public:
  // Hooks into the frames of the current engine; use Current() rather than making one.
  SoundTrackManager();
  SoundTrackManager(const SoundTrackManager&) = delete;
  SoundTrackManager& operator=(const SoundTrackManager&) = delete;

  // The manager of the current engine run, made on first use.
  static SoundTrackManager& Current();

  // 0 to 1, clamped; a value that is not a number is refused with a warning.
  void SetTrackVolume(Track track, float volume);
  float TrackVolume(Track track) const;
  // What a player of track is scaled by: the track's volume times the master's.
  float Gain(Track track) const;

  // Requests for every player of track (of every track for Master).
  void PlayTrack(Track track);   // the paused ones resume
  void PauseTrack(Track track);  // the playing ones pause
  void StopTrack(Track track);   // all of them stop

  // The followed players of track (of every track for Master) that are playing now.
  std::vector<std::shared_ptr<FeedbackPlayer>> PlayingOn(Track track) const;

 private:
  friend class FeedbackPlayer;
  // A followed player, with its place in the order the manager came to follow them.
  struct Followed {
    std::weak_ptr<FeedbackPlayer> player;
    std::uint64_t order = 0;
  };
  Followed Follow(const std::shared_ptr<FeedbackPlayer>& player);
  // A followed player began to play (a player of another run's is not moved by this run's clock).
  void StartsPlaying(FeedbackPlayer& player, const Followed& followed);
  void StartsPlaying(FeedbackPlayer& player);
  void Advance(double seconds);
  std::vector<std::shared_ptr<FeedbackPlayer>> PlayersOn(Track track) const;

  std::array<float, kTracks.size()> _volumes{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<Followed> _players;
  // The clock moves only these, in the order followed: the ones that can end by themselves and
  // began to play since the last frame, or still played then.
  std::vector<Followed> _playing;
  // The seconds this run's frames moved on; shared with the players counted on it, whom it may
  // outlive.
  std::shared_ptr<double> _clock = std::make_shared<double>(0.0);
  std::uint64_t _nextOrder = 0;
};

}  // namespace audio
