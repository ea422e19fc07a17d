// Track volumes and the requests that act on every player of a track.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "audio/FeedbackPlayer.h"
#include "audio/SoundTrackManager.h"
#include "helpers/EngineTest.h"

namespace {

using audio::Clip;
using audio::FeedbackPlayer;
using audio::PlayState;
using audio::SoundTrackManager;
using audio::Track;

// Puts one playing player on each of the Sfx, Music and UI tracks, then changes volumes or sends
// requests through the SoundTrackManager and checks what reaches the players. Master is both a
// track of its own and a handle on the others: its volume scales theirs and its requests go to
// every player. Volumes and the list of followed players belong to a run, so a new engine starts
// with neither.
class SoundTrackManagerTest : public EngineTest {
 protected:
  SoundTrackManagerTest() {
    BootEmpty();
    for (auto* p : {&sfx, &music, &ui}) (*p)->Play();
  }
  // Looked up on each call and not stored, so that after a test replaces the engine it gives the
  // new run's manager.
  SoundTrackManager& tracks() { return SoundTrackManager::Current(); }
  // The order is sfx, music, ui, and the expected vectors below rely on it.
  std::vector<PlayState> States() const { return {sfx->state(), music->state(), ui->state()}; }

  // Member initialisers run before the constructor's body, so the three players are created before
  // BootEmpty and start playing after it.
  std::shared_ptr<FeedbackPlayer> sfx = FeedbackPlayer::Create(Clip{"shot"}, Track::Sfx);
  std::shared_ptr<FeedbackPlayer> music = FeedbackPlayer::Create(Clip{"theme"}, Track::Music, 0.8f);
  std::shared_ptr<FeedbackPlayer> ui = FeedbackPlayer::Create(Clip{"click"}, Track::UI);
};

constexpr auto kPlaying = PlayState::Playing;
constexpr auto kPaused = PlayState::Paused;
constexpr auto kStopped = PlayState::Stopped;

TEST_F(SoundTrackManagerTest, APlayerIsHeardAtItsVolumeTimesItsTrackTimesTheMaster) {
  for (Track t : audio::kTracks) EXPECT_EQ(tracks().TrackVolume(t), 1.0f) << audio::TrackName(t);
  tracks().SetTrackVolume(Track::Music, 0.5f);
  tracks().SetTrackVolume(Track::Master, 0.5f);
  // 0.8 of its own times 0.5 for the track and 0.5 for the master gives 0.2.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.8f * 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(sfx->EffectiveVolume(), 0.5f);
  // Its own 0.5 times the master's 0.5 is 0.25; counting the master as track and as master would
  // give 0.125.
  auto onMaster = FeedbackPlayer::Create(Clip{"alarm"}, Track::Master, 0.5f);
  EXPECT_FLOAT_EQ(onMaster->EffectiveVolume(), 0.25f) << "the master volume counts once";
}

TEST_F(SoundTrackManagerTest, VolumesStayWithinSilentAndFull) {
  struct Case {
    float given;
    float kept;
  };
  // The order matters: NaN is refused and leaves the volume as it was, which is the 0.3 set by the
  // case before it.
  for (const Case c :
       {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.3f, 0.3f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.3f}}) {
    tracks().SetTrackVolume(Track::Sfx, c.given);
    EXPECT_EQ(tracks().TrackVolume(Track::Sfx), c.kept) << c.given;
  }
  EXPECT_TRUE(log.ContainsPart("Sfx track volume must be a number"));
  // A new player has no earlier volume to keep, so NaN gives it full volume.
  EXPECT_EQ(FeedbackPlayer::Create(Clip{"x"}, Track::Sfx, std::nanf(""))->volume(), 1.0f);
}

// Every start sets all four volumes; only a change is news worth an info line.
TEST_F(SoundTrackManagerTest, SettingTheVolumeATrackHasIsADebugLineAndAChangeAnInfoLine) {
  tracks().SetTrackVolume(Track::Music, 1.0f);
  tracks().SetTrackVolume(Track::Music, 0.4f);
  const auto entries = log.Entries();
  const auto levelOf = [&](const std::string& text) {
    for (const auto& entry : entries)
      if (entry.text == text) return entry.level;
    // Stands for a line that was not logged, and matches neither level expected below.
    return engine::LogLevel::Off;
  };
  EXPECT_EQ(levelOf("[Audio] Music track volume 1"), engine::LogLevel::Debug);
  EXPECT_EQ(levelOf("[Audio] Music track volume 0.4"), engine::LogLevel::Info);
}

TEST_F(SoundTrackManagerTest, TrackRequestsReachOnlyThatTrackAndMasterReachesAll) {
  tracks().PauseTrack(Track::Music);
  EXPECT_EQ(States(), (std::vector{kPlaying, kPaused, kPlaying}));
  tracks().PlayTrack(Track::Music);
  EXPECT_EQ(States(), (std::vector{kPlaying, kPlaying, kPlaying}));

  tracks().PauseTrack(Track::Master);
  EXPECT_EQ(States(), (std::vector{kPaused, kPaused, kPaused}));
  // Stopped while the other two are only paused, so the master request that follows has to tell
  // the two states apart.
  tracks().StopTrack(Track::Sfx);
  tracks().PlayTrack(Track::Master);
  EXPECT_EQ(States(), (std::vector{kStopped, kPlaying, kPlaying})) << "a stopped player does not start again";

  tracks().StopTrack(Track::Master);
  EXPECT_EQ(States(), (std::vector{kStopped, kStopped, kStopped}));
}

TEST_F(SoundTrackManagerTest, PlayingOnListsTheLivePlayersThatPlay) {
  EXPECT_EQ(tracks().PlayingOn(Track::Music), (std::vector{music}));
  EXPECT_EQ(tracks().PlayingOn(Track::Master).size(), 3u);
  ui->Pause();
  // Drops the test's only reference; the player then leaves the list, so the manager does not keep
  // it alive there.
  sfx.reset();
  EXPECT_EQ(tracks().PlayingOn(Track::Master), (std::vector{music})) << "paused and released players are not heard";
}

// The clock moves only the players that play: one paused over a frame and resumed by its track, or
// stopped and played again, moves on again; clips that end in one frame end in the order their
// players were first followed.
TEST_F(SoundTrackManagerTest, TheClockMovesWhatPlaysAgainAndEndsClipsInTheOrderFollowed) {
  // From the second play of the first on, the two are 0.992 s and 0.996 s off their ends: both
  // end in the sixtieth frame.
  auto first = FeedbackPlayer::Create(Clip{"first", 0.992}, Track::Sfx);
  auto second = FeedbackPlayer::Create(Clip{"second", 1.246}, Track::Music);
  first->Play();
  second->Play();
  // Paused before a frame has run, so second is still at exactly 0 after the half second below.
  tracks().PauseTrack(Track::Music);
  first->Stop();
  engine->RunFor(0.5);
  EXPECT_EQ(second->position(), 0.0);
  tracks().PlayTrack(Track::Music);
  engine->RunFor(0.25);
  first->Play();
  EXPECT_NEAR(second->position(), 0.25, 0.05) << "resumed by its track, the clip moves on";
  // 59 frames are about 0.983 s, short of both remaining times; the sixtieth makes 1.0 s and
  // passes both.
  engine->RunFor(59.0 / 60.0);
  EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
  log.Clear();
  engine->RunFor(1.0 / 60.0);
  std::vector<std::string> ends;
  for (const auto& entry : log.Entries())
    if (entry.text.find("has played to the end") != std::string::npos) ends.push_back(entry.text);
  // second was resumed before first was played again, yet first ends first: the order goes back to
  // the first Play of each, not the latest.
  EXPECT_EQ(ends, (std::vector<std::string>{"[Audio] Sfx: has played to the end of \"first\"",
                                            "[Audio] Music: has played to the end of \"second\""}));
}

TEST_F(SoundTrackManagerTest, EachRunStartsWithFullVolumesAndNoPlayers) {
  tracks().SetTrackVolume(Track::Music, 0.2f);
  // Destroyed before its successor is built, so that two engines never exist at once.
  engine.reset();
  engine = std::make_unique<engine::Engine>();
  EXPECT_EQ(tracks().TrackVolume(Track::Music), 1.0f);
  // The fixture still holds its three players, but the new run does not follow them.
  EXPECT_TRUE(tracks().PlayingOn(Track::Master).empty());
}

}  // namespace
