// A player's states on the run's clock: play, pause, resume, stop, and clips that end by themselves.
#include <string>
#include <ostream>
#include "audio/FeedbackPlayer.h"
#include "audio/SoundTrackManager.h"
#include "helpers/EngineTest.h"

namespace {

using audio::Clip;
using audio::FeedbackPlayer;
using audio::PlayState;
using audio::Track;

// Plays clips through a FeedbackPlayer, runs the engine for a known time and compares the player's
// state, position and log lines with what that time should give. The fixture boots an empty run
// first, because it is the engine's frames that move a playing clip. Positions read after frames
// have run are mostly compared within 0.05 s, about three frames of 1/60 s.
class FeedbackPlayerTest : public EngineTest {
 protected:
  FeedbackPlayerTest() { BootEmpty(); }
};

TEST_F(FeedbackPlayerTest, PauseHoldsThePlaceResumeGoesOnAndStopReturnsToTheStart) {
  auto player = FeedbackPlayer::Create(Clip{"theme"}, Track::Music);
  EXPECT_EQ(player->state(), PlayState::Stopped);

  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  engine->RunFor(1.0);
  EXPECT_NEAR(player->position(), 1.0, 0.05);

  player->Pause();
  EXPECT_TRUE(player->IsPaused());
  EXPECT_FALSE(player->IsPlaying());
  engine->RunFor(1.0);
  EXPECT_NEAR(player->position(), 1.0, 0.05) << "a paused clip does not move on";

  player->Resume();
  EXPECT_TRUE(player->IsPlaying());
  // The second spent paused does not count: 1.0 s before the pause and 0.5 s after it make 1.5.
  engine->RunFor(0.5);
  EXPECT_NEAR(player->position(), 1.5, 0.05);

  // The player is still playing here, so Play restarts it rather than being ignored. No frame has
  // run since, so the position is exactly 0.
  player->Play();
  EXPECT_EQ(player->position(), 0.0) << "playing again starts over";

  player->Stop();
  EXPECT_EQ(player->state(), PlayState::Stopped);
  EXPECT_EQ(player->position(), 0.0);
  player->Resume();
  player->Pause();
  EXPECT_EQ(player->state(), PlayState::Stopped) << "resume and pause need a started clip";
}

// A clip with the state and position expected of it after 1.5 s of play.
struct EndCase {
  const char* name;
  Clip clip;
  PlayState after;
  double position;
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ClipEnd : public FeedbackPlayerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEnd, OnlyANonLoopingClipOfKnownLengthEndsByItself) {
  const EndCase& c = GetParam();
  auto player = FeedbackPlayer::Create(c.clip, Track::Sfx);
  player->Play();
  // Half a second past the length of the 1.0 s clips: the one-shot has stopped and gone back to 0,
  // the loop stands at 1.5 - 1.0 = 0.5, and the clip of length 0, which means unknown, has simply
  // reached 1.5.
  engine->RunFor(1.5);
  EXPECT_EQ(player->state(), c.after);
  EXPECT_NEAR(player->position(), c.position, 0.05);
  const bool ended = c.after == PlayState::Stopped;
  EXPECT_EQ(log.Count("[Audio] Sfx: has played to the end of \"" + c.clip.name + "\""), ended ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipEnd,
                         ::testing::Values(EndCase{"one_shot", Clip{"hit", 1.0, false}, PlayState::Stopped, 0.0},
                                           EndCase{"looping", Clip{"hum", 1.0, true}, PlayState::Playing, 0.5},
                                           EndCase{"unknown_length", Clip{"wind", 0.0, false}, PlayState::Playing,
                                                   1.5}),
                         [](const auto& p) { return std::string(p.param.name); });

// A loop is not moved frame by frame but read from its run's clock: it wraps across a pause, and
// once its run is over the next run's clock does not move it.
TEST_F(FeedbackPlayerTest, ALoopWrapsAcrossAPauseAndStandsOnceItsRunIsOver) {
  auto player = FeedbackPlayer::Create(Clip{"hum", 1.0, true}, Track::Sfx);
  player->Play();
  engine->RunFor(0.75);
  player->Pause();
  engine->RunFor(1.0);
  EXPECT_NEAR(player->position(), 0.75, 0.05);
  player->Resume();
  // 0.75 s before the pause and 0.5 s after it make 1.25 s of play, which the 1.0 s loop wraps to
  // 0.25.
  engine->RunFor(0.5);
  EXPECT_NEAR(player->position(), 0.25, 0.05);
  const double before = player->position();

  // The test still holds the player when the run is replaced. It keeps its playing state, but its
  // position stays exactly at the value saved above until Play ties it to the new run.
  Restart({});
  BootEmpty();
  engine->RunFor(0.5);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->position(), before);
  player->Play();
  engine->RunFor(0.5);
  EXPECT_NEAR(player->position(), 0.5, 0.05) << "played in the new run, the new run's clock moves it";
}

TEST_F(FeedbackPlayerTest, SoundKeepsRealTimeWhenTheGameIsSlowedOrFrozen) {
  auto player = FeedbackPlayer::Create(Clip{"theme"}, Track::Music);
  player->Play();
  engine::Time::SetTimeScale(0.0);
  // Sixty frames of 1/60 s move the clip by a full second although the time scale is zero.
  Frames(60);
  EXPECT_NEAR(player->position(), 1.0, 0.05);
}

TEST_F(FeedbackPlayerTest, TheLogTellsWhatPlaysWhereAndHowLoud) {
  audio::SoundTrackManager::Current().SetTrackVolume(Track::Music, 0.5f);
  auto player = FeedbackPlayer::Create(Clip{"theme"}, Track::Music, 0.5f);
  // Clearing comes after the volume is set, since that change logs a line too and the comparison
  // below allows no extra lines. The volume in the first line is 0.5 for the player times 0.5 for
  // the track, 0.25.
  log.Clear();
  player->Play();
  player->Pause();
  player->Resume();
  player->Stop();
  std::vector<std::string> lines;
  for (const auto& entry : log.Entries()) lines.push_back(entry.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"[Audio] Music: plays \"theme\" at volume 0.25",
                                             "[Audio] Music: pauses \"theme\"", "[Audio] Music: resumes \"theme\"",
                                             "[Audio] Music: stops \"theme\""}));
}

}  // namespace
