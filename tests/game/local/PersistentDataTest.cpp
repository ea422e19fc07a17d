/*
 * Checks the device settings from both sides, through the typed accessors of PersistentData and
 * through the preference keys beneath them. The objects share their stored values and the testing
 * mark, so tests freely make new ones with With, which also supplies the answer of the AR
 * compatibility check. Some getters write while reading, so the order of reads and key checks
 * matters. Several keys are spelled out as literals, because a changed key would lose what devices
 * have already stored.
 */
#include "Scripts/Core/Data/Local/PersistentData.h"

#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "helpers/EngineTest.h"

namespace {

using game::PersistentData;
using game::PlayerPrefWrapper;

class PersistentDataTest : public EngineTest {
 protected:
  void SetUp() override {
    BootEmpty();
    engine::SceneManager::Register("TestScene", [](engine::Scene&) {});
  }
  // True and false stand for a finished compatibility check, an empty value for one whose answer
  // is not known yet.
  static PersistentData With(std::optional<bool> compatible) {
    return PersistentData([compatible] { return compatible; });
  }
};

// Reading a volume stores its fallback of 1, and reading the AR choice stores 1 on a compatible
// device, so these keys exist only after the getters have run. The testing mark, the fitness
// switch and the identifiers are read without leaving a key behind.
TEST_F(PersistentDataTest, AFirstStartReadsTheFallbacksAndWritesOnlyWhereItShould) {
  PersistentData data = With(true);
  EXPECT_EQ(data.MasterVolume(), 1.0f);
  EXPECT_EQ(data.MusicVolume(), 1.0f);
  EXPECT_EQ(data.SfxVolume(), 1.0f);
  EXPECT_EQ(data.UiVolume(), 1.0f);
  for (const char* key : {PersistentData::MUSIC_MASTER_TRACK, PersistentData::MUSIC_MUSIC_TRACK,
                          PersistentData::MUSIC_SFX_TRACK, PersistentData::MUSIC_UI_TRACK})
    EXPECT_TRUE(PlayerPrefWrapper::HasKey(key)) << key;
  EXPECT_TRUE(data.UseAR());
  EXPECT_EQ(PlayerPrefWrapper::GetInt("useARScene"), 1);
  EXPECT_FALSE(data.IsTesting());
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("hasTestingUIOpen")) << "the testing mark is never stored";
  EXPECT_FALSE(data.FitnessEnabled());
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("Fitness_enabled"));
  EXPECT_EQ(data.PlayFabPlayerId(), std::nullopt);
  EXPECT_EQ(data.DeviceID(), std::nullopt);
  EXPECT_EQ(data.DeviceType(), std::nullopt);
}

TEST_F(PersistentDataTest, TheTestingFlagFollowsTheTestSceneWhenAbsent) {
  // Loaded beside the boot scene rather than in its place. The flag looks for this scene only when
  // no mark has been set in memory.
  engine::SceneManager::LoadSceneAsync("TestScene", engine::LoadSceneMode::Additive);
  Frames(3);
  EXPECT_TRUE(With(true).IsTesting());
}

// A run killed while testing must not leave later fights, in production above all, without their
// end reports: the mark lives in memory only, and one an older version stored is ignored and deleted
// at start.
TEST_F(PersistentDataTest, TheTestingMarkLivesInMemoryAndAStoredOneIsForgotten) {
  PlayerPrefWrapper::SetBool(PersistentData::HAS_TESTING_UI_OPEN, true);
  PersistentData data = With(true);
  EXPECT_FALSE(data.IsTesting()) << "a stored mark is not read";
  data.SetIsTesting(true);
  EXPECT_TRUE(data.IsTesting());
  // The old stored value is still there after the setter ran, so the setter does not clean it up.
  // Only ForgetStoredTestingMark removes the key.
  EXPECT_TRUE(PlayerPrefWrapper::GetBool(PersistentData::HAS_TESTING_UI_OPEN)) << "nor written";
  PersistentData::ForgetStoredTestingMark();
  EXPECT_FALSE(PlayerPrefWrapper::HasKey(PersistentData::HAS_TESTING_UI_OPEN));
  // Set on one object and read through a new one, which shows that the mark belongs to the running
  // program and not to an object.
  data.SetIsTesting(false);
  EXPECT_FALSE(With(true).IsTesting()) << "every reader sees the one mark of the run";
}

// A compatible device keeps the stored choice and defaults to 1. An incompatible one reads false
// and overwrites even a stored 1 with 0. While the answer is unknown, the getter reads false and
// writes nothing, so an early read cannot erase the choice.
TEST_F(PersistentDataTest, TheArChoiceFollowsTheDevice) {
  struct Case {
    std::optional<bool> compatible;
    std::optional<int> stored;
    bool reads;
    std::optional<int> storedAfter;
  };
  const Case cases[] = {
      {true, std::nullopt, true, 1},
      {true, 0, false, 0},
      {false, 1, false, 0},
      {false, std::nullopt, false, 0},
      {std::nullopt, 1, false, 1},            // unknown: the choice is kept
      {std::nullopt, std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // Each row starts from empty preferences, otherwise the value written by the row before would
    // count as its stored choice.
    PlayerPrefWrapper::DeleteAll();
    if (c.stored) PlayerPrefWrapper::SetInt("useARScene", *c.stored);
    EXPECT_EQ(With(c.compatible).UseAR(), c.reads);
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    if (c.storedAfter) EXPECT_EQ(PlayerPrefWrapper::GetInt("useARScene", -1), *c.storedAfter);
    else EXPECT_FALSE(PlayerPrefWrapper::HasKey("useARScene"));
  }
  // The setter obeys the device too: asking for AR on an incompatible one stores 0.
  With(false).SetUseAR(true);
  EXPECT_EQ(PlayerPrefWrapper::GetInt("useARScene"), 0);
  With(true).SetUseAR(true);
  EXPECT_EQ(PlayerPrefWrapper::GetInt("useARScene"), 1);
}

// The exact text matters because lists already stored on devices must stay readable. The state is
// written as its number, here 2 for Invasion, and the time as UTC with seven decimals: 1798761600
// seconds become 2027-01-01 at midnight.
TEST_F(PersistentDataTest, RecordedHubsTravelAsOneJsonArray) {
  PersistentData data = With(true);
  EXPECT_EQ(data.RecordedHubs(), std::nullopt);
  const game::RecordedHub hub{"u4pruydq", game::HubState::Invasion, engine::UtcTime{std::chrono::seconds{1798761600}}};
  data.SetRecordedHubs({hub});
  EXPECT_EQ(PlayerPrefWrapper::GetString("Recorded_Hubs"),
            R"([{"Item1":"u4pruydq","Item2":2,"Item3":"2027-01-01T00:00:00.0000000Z"}])");
  EXPECT_EQ(data.RecordedHubs(), std::optional(std::vector{hub}));
  // This entry has no Item3 and a state of 9, which makes the whole list unreadable. The read
  // itself deletes the key, so the next one finds nothing instead of failing again.
  PlayerPrefWrapper::SetString("Recorded_Hubs", R"([{"Item1":"x","Item2":9}])");
  EXPECT_EQ(data.RecordedHubs(), std::nullopt);
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("Recorded_Hubs")) << "a bad list is dropped, not kept to break every start";
}

// Logging out removes what belongs to the account and the values last seen for it. Volume, AR
// choice, testing mark and recorded hubs stay. SetRecordedHubs with an empty list still writes its
// key, so the last check can tell a kept list from a deleted one.
TEST_F(PersistentDataTest, LogOutDeletesTheIdentifiersAndKeepsTheSettings) {
  PersistentData data = With(true);
  data.SetPlayFabPlayerId("P1");
  data.SetDeviceID("D1");
  data.SetDeviceType("Android");
  data.SetFitnessEnabled(true);
  PlayerPrefWrapper::SetInt("Last_level_seen", 3);
  PlayerPrefWrapper::SetInt("Last_health_seen", 30);
  data.SetMasterVolume(0.5f);
  data.SetUseAR(true);
  data.SetIsTesting(true);
  data.SetRecordedHubs({});
  data.DeleteDataOnLogOut();
  for (const char* gone : {"Play_Fab_Player_ID", "Fitness_enabled", "DeviceID", "Device_type", "Last_level_seen",
                           "Last_health_seen"})
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(gone)) << gone;
  EXPECT_EQ(data.MasterVolume(), 0.5f);
  EXPECT_TRUE(data.UseAR());
  EXPECT_TRUE(data.IsTesting());
  EXPECT_TRUE(PlayerPrefWrapper::HasKey("Recorded_Hubs"));
}

// The first argument alone decides. With false the stored info is dropped, even though the same
// hub and a count of 3 are passed again.
TEST_F(PersistentDataTest, AnInvasionIsClearedWhateverTheOtherArguments) {
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(true, "hub1", 3);
  ASSERT_TRUE(game::RuntimeSharedVariables::LastInvasionInfo());
  EXPECT_EQ(game::RuntimeSharedVariables::LastInvasionInfo()->InvasionAliensRemain, 3);
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(false, "hub1", 3);
  EXPECT_FALSE(game::RuntimeSharedVariables::LastInvasionInfo());
}

}  // namespace
