#pragma once
// The designer's two sound dictionaries, music and effects, kept in one JSON asset:
//   { "_musicAudioFeedBacks": { "login": { "clip": "Music/Login", "length": 96, "loop": true } },
//     "_sftAudioFeedBacks":   { "sfx_heal": { "clip": "Sfx/Heal", "length": 1.2, "volume": 0.8 } } }
// "clip" names the sound and is required; "length" (seconds, 0 when unknown), "loop" and "volume"
// (0 to 1) may be left out. Music plays on the Music track, effects on the Sfx track. A bad entry is
// logged and left out; the others still load.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "audio/FeedbackPlayer.h"

namespace game {

using FeedbackDictionary = std::map<std::string, std::shared_ptr<audio::FeedbackPlayer>>;

struct SoundSettings {
  FeedbackDictionary music;
  FeedbackDictionary effects;

  // Empty dictionaries, logged, when the asset is missing or not JSON.
  static SoundSettings Load(const std::string& assetPath);
  static SoundSettings FromJson(const nlohmann::json& json);
};

}  // namespace game
