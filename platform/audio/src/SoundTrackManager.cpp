#include "audio/SoundTrackManager.h"

#include <algorithm>
#include <string>

#include "Volume.h"
#include "audio/FeedbackPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunState.h"
#include "engine/Time.h"

namespace audio {

namespace {
std::size_t Slot(Track track) { return static_cast<std::size_t>(track); }
}  // namespace

SoundTrackManager::SoundTrackManager() {
  // The manager lives in the engine's run state, which outlives every frame of the run.
  engine::Engine::Current().AddPhaseHook(engine::Phase::LateFrame,
                                         [this] { Advance(engine::Time::unscaledDeltaTime()); });
}

SoundTrackManager& SoundTrackManager::Current() { return engine::RunState<SoundTrackManager>(); }

void SoundTrackManager::SetTrackVolume(Track track, float volume) {
  const auto valid = ValidVolume(volume);
  if (!valid) {
    engine::Log::Warning(std::string("[Audio] ") + TrackName(track) + " track volume must be a number; it stays " +
                         VolumeText(TrackVolume(track)));
    return;
  }
  // Setting the volume a track has already (every start sets all four) is no news.
  const bool changed = _volumes[Slot(track)] != *valid;
  _volumes[Slot(track)] = *valid;
  engine::Log::Write(changed ? engine::LogLevel::Info : engine::LogLevel::Debug,
                     std::string("[Audio] ") + TrackName(track) + " track volume " + VolumeText(*valid));
}

float SoundTrackManager::TrackVolume(Track track) const { return _volumes[Slot(track)]; }

float SoundTrackManager::Gain(Track track) const {
  const float master = TrackVolume(Track::Master);
  return track == Track::Master ? master : TrackVolume(track) * master;
}

void SoundTrackManager::PlayTrack(Track track) {
  for (const auto& player : PlayersOn(track)) player->Resume();
}

void SoundTrackManager::PauseTrack(Track track) {
  for (const auto& player : PlayersOn(track)) player->Pause();
}

void SoundTrackManager::StopTrack(Track track) {
  for (const auto& player : PlayersOn(track)) player->Stop();
}

std::vector<std::shared_ptr<FeedbackPlayer>> SoundTrackManager::PlayingOn(Track track) const {
  auto players = PlayersOn(track);
  std::erase_if(players, [](const auto& player) { return !player->IsPlaying(); });
  return players;
}

namespace {
// The same player, told without taking hold of it (no count changes hands).
bool Same(const std::weak_ptr<FeedbackPlayer>& followed, const std::shared_ptr<FeedbackPlayer>& player) {
  return !followed.owner_before(player) && !player.owner_before(followed);
}
}  // namespace

SoundTrackManager::Followed SoundTrackManager::Follow(const std::shared_ptr<FeedbackPlayer>& player) {
  std::erase_if(_players, [](const Followed& followed) { return followed.player.expired(); });
  const auto known = std::find_if(_players.begin(), _players.end(),
                                  [&](const Followed& followed) { return Same(followed.player, player); });
  if (known != _players.end()) return *known;
  _players.push_back({player, _nextOrder++});
  return _players.back();
}

void SoundTrackManager::StartsPlaying(FeedbackPlayer& player, const Followed& followed) {
  if (!player.EndsByItself()) {
    player.Counts(_clock);
    return;
  }
  const auto at = std::lower_bound(_playing.begin(), _playing.end(), followed.order,
                                   [](const Followed& entry, std::uint64_t order) { return entry.order < order; });
  if (at == _playing.end() || at->order != followed.order) _playing.insert(at, followed);
}

void SoundTrackManager::StartsPlaying(FeedbackPlayer& player) {
  const auto self = player.shared_from_this();
  const auto known = std::find_if(_players.begin(), _players.end(),
                                  [&](const Followed& followed) { return Same(followed.player, self); });
  if (known != _players.end()) StartsPlaying(player, *known);
}

void SoundTrackManager::Advance(double seconds) {
  if (seconds > 0.0) *_clock += seconds;
  std::vector<std::shared_ptr<FeedbackPlayer>> playing;
  playing.reserve(_playing.size());
  for (const auto& followed : _playing)
    if (auto player = followed.player.lock()) playing.push_back(std::move(player));
  for (const auto& player : playing) player->Advance(seconds);
  std::erase_if(_playing, [](const Followed& followed) {
    const auto player = followed.player.lock();
    return !player || !player->IsPlaying();
  });
}

std::vector<std::shared_ptr<FeedbackPlayer>> SoundTrackManager::PlayersOn(Track track) const {
  std::vector<std::shared_ptr<FeedbackPlayer>> out;
  out.reserve(_players.size());
  for (const auto& followed : _players)
    if (auto player = followed.player.lock(); player && (track == Track::Master || player->track() == track))
      out.push_back(std::move(player));
  return out;
}

}  // namespace audio
