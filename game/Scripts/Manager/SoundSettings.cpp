#include "Scripts/Manager/SoundSettings.h"

#include <cmath>
#include <optional>

#include "engine/All.h"
#include "engine/Json.h"

namespace game {

namespace {

constexpr const char* kMusicMember = "_musicAudioFeedBacks";
constexpr const char* kEffectsMember = "_sftAudioFeedBacks";

// The number under member, when there is one; fails when the member is there but is no finite number.
bool ReadNumber(const nlohmann::json& entry, const char* member, double& out) {
  const auto it = entry.find(member);
  if (it == entry.end()) return true;
  if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
  out = it->get<double>();
  return true;
}

// The player an entry describes, or why it has none.
std::shared_ptr<audio::FeedbackPlayer> ReadPlayer(const nlohmann::json& entry, audio::Track track,
                                                  std::string& problem) {
  if (!entry.is_object()) {
    problem = "it is not an object";
    return nullptr;
  }
  const auto clip = entry.find("clip");
  if (clip == entry.end() || !clip->is_string() || clip->get<std::string>().empty()) {
    problem = "it needs a \"clip\" name";
    return nullptr;
  }
  double length = 0.0;
  if (!ReadNumber(entry, "length", length) || length < 0.0) {
    problem = "its \"length\" is not a number of seconds";
    return nullptr;
  }
  double volume = 1.0;
  if (!ReadNumber(entry, "volume", volume) || volume < 0.0 || volume > 1.0) {
    problem = "its \"volume\" is not between 0 and 1";
    return nullptr;
  }
  const auto loop = entry.find("loop");
  if (loop != entry.end() && !loop->is_boolean()) {
    problem = "its \"loop\" is not true or false";
    return nullptr;
  }
  const bool loops = loop != entry.end() && loop->get<bool>();
  return audio::FeedbackPlayer::Create(audio::Clip{clip->get<std::string>(), length, loops}, track,
                                       static_cast<float>(volume));
}

FeedbackDictionary ReadDictionary(const nlohmann::json& json, const char* member, audio::Track track) {
  FeedbackDictionary dictionary;
  const auto it = json.find(member);
  if (it == json.end() || !it->is_object()) {
    engine::Log::Error(std::string("[SoundSettings] The sound settings have no ") + member + " dictionary");
    return dictionary;
  }
  for (const auto& [id, entry] : it->items()) {
    std::string problem;
    if (auto player = ReadPlayer(entry, track, problem)) {
      dictionary.emplace(id, std::move(player));
    } else {
      engine::Log::Error("[SoundSettings] The sound \"" + id + "\" of " + member + " is left out: " + problem);
    }
  }
  return dictionary;
}

}  // namespace

SoundSettings SoundSettings::Load(const std::string& assetPath) {
  const auto json = engine::Assets::LoadJson(assetPath);
  if (!json) return {};
  return FromJson(*json);
}

SoundSettings SoundSettings::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) {
    engine::Log::Error("[SoundSettings] The sound settings are not a JSON object");
    return {};
  }
  return {ReadDictionary(json, kMusicMember, audio::Track::Music),
          ReadDictionary(json, kEffectsMember, audio::Track::Sfx)};
}

}  // namespace game
