// Floating combat text: a feedback player that carries one shows its value where it is played.
#include "audio/FeedbackPlayer.h"
#include "helpers/EngineTest.h"

namespace {

using audio::Clip;
using audio::FeedbackPlayer;
using audio::FloatingTexts;
using audio::Track;

// Plays feedback that carries a floating text and checks the records that FloatingTexts gathers,
// one for each play. A play takes the text's value, the position and the intensity as they are at
// that moment, so the value has to be set before Play. A player without a text part plays as usual
// and leaves no record.
class FloatingTextTest : public EngineTest {
 protected:
  FloatingTextTest() { BootEmpty(); }
};

struct TextCase {
  const char* name;
  std::vector<std::string> values;  // set before each play
  float intensity;
  // The intensity expected in the record, after clamping.
  float shownIntensity;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class FloatingTextValues : public FloatingTextTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FloatingTextValues, EachPlayShowsTheValueItCarriesThen) {
  const TextCase& c = GetParam();
  auto hit = FeedbackPlayer::Create(Clip{"alien_hit", 0.8}, Track::Sfx);
  auto& text = hit->AddFloatingText();
  EXPECT_EQ(&hit->AddFloatingText(), &text) << "one text part per player";
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    text.Value = c.values[i];
    // The index serves as x, so each record can be matched to its play. Earlier records keep their
    // own value when text.Value changes for the next play.
    hit->Play(glm::vec3(static_cast<float>(i), 1.5f, 2.0f), c.intensity);
    Frames(1);
  }
  const auto& shown = FloatingTexts::Current().shown();
  // Fatal on a mismatch, because the loop below indexes both lists with one counter.
  ASSERT_EQ(shown.size(), c.values.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].value, c.values[i]);
    EXPECT_EQ(shown[i].feedback, "alien_hit");
    EXPECT_EQ(shown[i].position, glm::vec3(static_cast<float>(i), 1.5f, 2.0f));
    EXPECT_FLOAT_EQ(shown[i].intensity, c.shownIntensity);
    EXPECT_TRUE(log.Contains("[Feedback] \"alien_hit\" shows \"" + c.values[i] + "\""));
  }
  // The last play began one frame ago and the clip lasts 0.8 s, so it is still playing; the text
  // leaves the duration alone.
  EXPECT_TRUE(hit->IsPlaying());
  EXPECT_DOUBLE_EQ(hit->Duration(), 0.8);
}

// An intensity of 3.0 is shown as 1.0 while 0.5 passes unchanged, and an empty value still makes a
// record.
INSTANTIATE_TEST_SUITE_P(Texts, FloatingTextValues,
                         ::testing::Values(TextCase{"one_hit", {"12"}, 1.0f, 1.0f},
                                           TextCase{"a_value_per_play", {"2", "4", "12"}, 1.0f, 1.0f},
                                           TextCase{"empty_value", {""}, 0.5f, 0.5f},
                                           TextCase{"intensity_clamped", {"7"}, 3.0f, 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FloatingTextTest, APlayerWithoutTextShowsNoneAndEndsAfterItsDuration) {
  auto spawn = FeedbackPlayer::Create(Clip{"alien_spawn", 1.0}, Track::Sfx);
  // Asking for the text does not create one; AddFloatingText does that.
  EXPECT_EQ(spawn->FloatingText(), nullptr);
  spawn->Play({1, 0, 1});
  EXPECT_EQ(spawn->playedAt(), glm::vec3(1, 0, 1));
  EXPECT_TRUE(FloatingTexts::Current().shown().empty());
  engine->RunFor(1.1);
  EXPECT_FALSE(spawn->IsPlaying());
}

}  // namespace
