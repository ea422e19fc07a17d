#include "audio/FeedbackPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Volume.h"
#include "audio/SoundTrackManager.h"
#include "engine/Log.h"
#include "engine/RunState.h"
#include "engine/Time.h"

namespace audio {

std::shared_ptr<FeedbackPlayer> FeedbackPlayer::Create(Clip clip, Track track, float volume) {
  return std::shared_ptr<FeedbackPlayer>(new FeedbackPlayer(std::move(clip), track, volume));
}

FeedbackPlayer::FeedbackPlayer(Clip clip, Track track, float volume)
    : _clip(std::move(clip)), _track(track), _volume(ValidVolume(volume).value_or(1.0f)) {
  if (_clip.length < 0.0) _clip.length = 0.0;
}

void FeedbackPlayer::Initialise() { SoundTrackManager::Current().Follow(shared_from_this()); }

void FeedbackPlayer::Play() {
  auto& manager = SoundTrackManager::Current();
  _clock.reset();
  _position = 0.0;
  manager.StartsPlaying(*this, manager.Follow(shared_from_this()));
  _state = PlayState::Playing;
  engine::Log::Info(std::string("[Audio] ") + TrackName(_track) + ": plays \"" + _clip.name + "\" at volume " +
                    VolumeText(EffectiveVolume()));
}

void FeedbackPlayer::Play(const glm::vec3& position, float intensity) {
  _playedAt = position;
  _intensity = std::isfinite(intensity) ? std::clamp(intensity, 0.0f, 1.0f) : 1.0f;
  Play();
  if (!_floatingText) return;
  FloatingTexts::Current().Add({_clip.name, _floatingText->Value, position, _intensity, engine::Time::time()});
  engine::Log::Info("[Feedback] \"" + _clip.name + "\" shows \"" + _floatingText->Value + "\"");
}

FloatingTextFeedback& FeedbackPlayer::AddFloatingText() {
  if (!_floatingText) _floatingText = std::make_unique<FloatingTextFeedback>();
  return *_floatingText;
}

FloatingTexts& FloatingTexts::Current() { return engine::RunState<FloatingTexts>(); }

void FeedbackPlayer::Pause() {
  if (_state != PlayState::Playing) return;
  _position = position();
  _clock.reset();
  _state = PlayState::Paused;
  Report("pauses");
}

void FeedbackPlayer::Resume() {
  if (_state != PlayState::Paused) return;
  SoundTrackManager::Current().StartsPlaying(*this);
  _state = PlayState::Playing;
  Report("resumes");
}

void FeedbackPlayer::Stop() {
  _position = 0.0;
  _clock.reset();
  if (_state == PlayState::Stopped) return;
  _state = PlayState::Stopped;
  Report("stops");
}

float FeedbackPlayer::EffectiveVolume() const { return _volume * SoundTrackManager::Current().Gain(_track); }

double FeedbackPlayer::position() const {
  if (_state != PlayState::Playing || !_clock) return _position;
  const double played = _position + (*_clock - _clockAtStart);
  return _clip.loop && _clip.length > 0.0 ? std::fmod(played, _clip.length) : played;
}

void FeedbackPlayer::Counts(std::shared_ptr<const double> clock) {
  _clock = std::move(clock);
  _clockAtStart = *_clock;
}

void FeedbackPlayer::Advance(double seconds) {
  if (_state != PlayState::Playing || seconds <= 0.0) return;
  _position += seconds;
  if (_clip.length <= 0.0 || _position < _clip.length) return;
  if (_clip.loop) {
    _position = std::fmod(_position, _clip.length);
    return;
  }
  _state = PlayState::Stopped;
  _position = 0.0;
  Report("has played to the end of");
}

void FeedbackPlayer::Report(const char* change) const {
  engine::Log::Info(std::string("[Audio] ") + TrackName(_track) + ": " + change + " \"" + _clip.name + "\"");
}

}  // namespace audio
