// The designer's sound dictionaries from JSON: good entries become players, bad ones are logged and
// left out without costing the others.
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include "Scripts/Manager/SoundSettings.h"
#include "helpers/EngineTest.h"

namespace {

using game::SoundSettings;
using nlohmann::json;

using SoundSettingsTest = EngineTest;

TEST_F(SoundSettingsTest, EntriesBecomePlayersOnTheirDictionarysTrack) {
  const auto settings = SoundSettings::FromJson(json::parse(R"({
    "_musicAudioFeedBacks": { "theme": { "clip": "Music/Theme", "length": 2.5, "loop": true, "volume": 0.5 } },
    "_sftAudioFeedBacks": { "hit": { "clip": "Sfx/Hit" } }
  })"));
  ASSERT_EQ(settings.music.size(), 1u);
  const auto& theme = *settings.music.at("theme");
  EXPECT_EQ(theme.clip().name, "Music/Theme");
  EXPECT_EQ(theme.clip().length, 2.5);
  EXPECT_TRUE(theme.clip().loop);
  EXPECT_EQ(theme.volume(), 0.5f);
  EXPECT_EQ(theme.track(), audio::Track::Music);

  ASSERT_EQ(settings.effects.size(), 1u);
  const auto& hit = *settings.effects.at("hit");
  EXPECT_EQ(hit.clip().length, 0.0);
  EXPECT_FALSE(hit.clip().loop);
  EXPECT_EQ(hit.volume(), 1.0f);
  EXPECT_EQ(hit.track(), audio::Track::Sfx);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

struct BadEntry {
  const char* name;
  const char* entry;
  const char* problem;
};
void PrintTo(const BadEntry& c, std::ostream* out) { *out << c.name; }

class BadSoundEntry : public EngineTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BadSoundEntry, IsLoggedAndLeftOut) {
  const auto settings = SoundSettings::FromJson(json::parse(std::string(R"({"_musicAudioFeedBacks": {},
    "_sftAudioFeedBacks": { "good": { "clip": "Sfx/Good" }, "bad": )") +
                                                            GetParam().entry + "}}"));
  EXPECT_EQ(settings.effects.count("good"), 1u);
  EXPECT_EQ(settings.effects.count("bad"), 0u);
  EXPECT_TRUE(log.Contains(std::string("[SoundSettings] The sound \"bad\" of _sftAudioFeedBacks is left out: ") +
                           GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Entries, BadSoundEntry,
                         ::testing::Values(BadEntry{"not_an_object", R"("Sfx/Bad")", "it is not an object"},
                                           BadEntry{"no_clip", R"({ "length": 1 })", "it needs a \"clip\" name"},
                                           BadEntry{"empty_clip", R"({ "clip": "" })", "it needs a \"clip\" name"},
                                           BadEntry{"clip_not_text", R"({ "clip": 3 })", "it needs a \"clip\" name"},
                                           BadEntry{"negative_length", R"({ "clip": "Sfx/Bad", "length": -1 })",
                                                    "its \"length\" is not a number of seconds"},
                                           BadEntry{"length_not_number", R"({ "clip": "Sfx/Bad", "length": "long" })",
                                                    "its \"length\" is not a number of seconds"},
                                           BadEntry{"volume_too_high", R"({ "clip": "Sfx/Bad", "volume": 1.5 })",
                                                    "its \"volume\" is not between 0 and 1"},
                                           BadEntry{"loop_not_bool", R"({ "clip": "Sfx/Bad", "loop": "yes" })",
                                                    "its \"loop\" is not true or false"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SoundSettingsTest, MissingDictionariesOrAssetsLeaveThemEmpty) {
  auto settings = SoundSettings::FromJson(json::object());
  EXPECT_TRUE(settings.music.empty());
  EXPECT_TRUE(settings.effects.empty());
  EXPECT_TRUE(log.Contains("[SoundSettings] The sound settings have no _musicAudioFeedBacks dictionary"));
  EXPECT_TRUE(log.Contains("[SoundSettings] The sound settings have no _sftAudioFeedBacks dictionary"));

  EXPECT_TRUE(SoundSettings::FromJson(json::array()).music.empty());
  EXPECT_TRUE(log.Contains("[SoundSettings] The sound settings are not a JSON object"));

  log.Clear();
  EXPECT_TRUE(SoundSettings::Load("Settings/NoSuchSoundSettings").effects.empty());
  EXPECT_GT(log.CountAt(engine::LogLevel::Error), 0);
}

}  // namespace
