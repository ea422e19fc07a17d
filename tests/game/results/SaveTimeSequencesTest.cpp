// Answer sequences against the per-kind save times and the one shared levelling clock: which answers
// are applied, what the clocks hold afterwards and which news the player's data raised.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "game/results/ResultTest.h"

namespace {

using namespace game;
using ServerResultData::InventoryUpdateResponse;
using ServerResultData::ServerResultHealthUpdateResponse;
using ServerResultData::ServerResultLevelling;
using ServerResultData::ServerResultTasks;
using P = ServerResultParser;

// The cloud function whose answer a step hands to the parser, decoded as the backend manager does.
enum class Kind {
  ResolveTask,
  CreateTask,
  Fitness,
  HubVisit,
  Offload,
  InventoryUpdate,
  HealthUpdate,
  ARStart,
  AREnd,
  RemoveItem,
  SpecialReward,
  Invasion,
  MapUpdate
};

struct Step {
  Kind kind;
  std::string answer;  // its JSON, "@N" for a save time
  ParseOutcome outcome;
};

struct SequenceCase {
  std::string name;
  std::vector<Step> steps;
  std::map<std::string_view, int> clocks;  // kind name -> the save time's second; every other clock none
  std::vector<std::string> raised;
  std::function<void(const ServerData&)> applied;  // the members the sequence left the player
  int staleReports;                                // answers or parts dropped as not later, and reported
  std::vector<std::string> logged;                 // parts of lines that must have been logged
};

class SaveTimeSequencesTest : public ResultTest {
 protected:
  ParseOutcome Parse(const Step& step) {
    switch (step.kind) {
      case Kind::ResolveTask: return parser.ParseLevellingResult(Answer<ServerResultLevelling>(step.answer));
      case Kind::CreateTask: return parser.ParseTasksResult(Answer<ServerResultTasks>(step.answer));
      case Kind::Fitness: return parser.ParseFitnessResult(Answer<UpdateFitnessDataResponse>(step.answer));
      case Kind::HubVisit: return parser.ParseServerHubVisitResult(Answer<OnHubVisitedResponse>(step.answer));
      case Kind::Offload: return parser.ParseAlienDropOffResult(Answer<OnHubAlienOffloadResponse>(step.answer));
      case Kind::InventoryUpdate:
        return parser.ParseServerResultInventoryItems(Answer<InventoryUpdateResponse>(step.answer));
      case Kind::HealthUpdate:
        return parser.ParseServerResultHealthUpdate(Answer<ServerResultHealthUpdateResponse>(step.answer));
      case Kind::ARStart: return parser.ParseServerResultARStart(Answer<OnARSceneStartResponse>(step.answer));
      case Kind::AREnd: return parser.ParseServerResultAREnd(Answer<OnARSceneEndResponse>(step.answer));
      case Kind::RemoveItem:
        return parser.ParseServerResultDeletedItems(Answer<RemoveItemFromInventoryResponse>(step.answer));
      case Kind::SpecialReward: return parser.ParseSpecialRewards(Answer<OnSpecialRewardsGrantedResponse>(step.answer));
      case Kind::Invasion: return parser.ParseInvasionReward(Answer<InvasionRewardResponse>(step.answer));
      case Kind::MapUpdate: return parser.ParseOnMapUpdateResult(Answer<OnMapUpdateResponse>(step.answer));
    }
    return ParseOutcome::Dropped;
  }

  void Run(const SequenceCase& c) {
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      EXPECT_EQ(Parse(c.steps[i]), c.steps[i].outcome);
    }
    for (const auto kind :
         {P::RESULT_TYPE_LEVELLING, P::RESULT_TYPE_INVASION, P::RESULT_TYPE_ARSTART, P::RESULT_TYPE_AREND,
          P::RESULT_TYPE_DELETED_ITEMS, P::RESULT_TYPE_EQUIPPING, P::RESULT_TYPE_TASKS, P::RESULT_TYPE_FITNESS,
          P::RESULT_TYPE_HUB_VISIT, P::RESULT_TYPE_HUB_OFFLOAD, P::RESULT_TYPE_HEALTH_UPDATE, P::RESULT_TYPE_MAP_UPDATE,
          P::RESULT_TYPE_SPECIAL_REWARD}) {
      const auto expected = c.clocks.find(kind);
      EXPECT_EQ(parser.LastSaveTime(kind),
                expected == c.clocks.end() ? std::nullopt : std::optional(At(expected->second)))
          << "clock " << kind;
    }
    EXPECT_EQ(raised, c.raised);
    if (c.applied) c.applied(Mirror());
    int staleReports = 0;
    for (const auto& entry : log.Entries())
      if (entry.text.find("answer saved at") != std::string::npos) ++staleReports;
    EXPECT_EQ(staleReports, c.staleReports);
    for (const auto& line : c.logged) EXPECT_TRUE(log.ContainsPart(line)) << line;
  }
};

int LevelIn(const ServerData& mirror) { return mirror.Player.PlayerStats() ? mirror.Player.PlayerStats()->Level : -1; }
std::vector<std::string> Caught(const ServerData& mirror) {
  std::vector<std::string> ids;
  if (mirror.Player.CaughtAliens())
    for (const auto& alien : *mirror.Player.CaughtAliens()) ids.push_back(alien.FriendlyId);
  return ids;
}
bool HasWeaponEquipped(const ServerData& mirror) {
  const auto& equipped = mirror.Player.EquippedItems();
  return equipped && equipped->EquippedWeapons && equipped->EquippedWeapons->HasEquipped("weapon_poisongun");
}

constexpr auto Applied = ParseOutcome::Applied;
constexpr auto Dropped = ParseOutcome::Dropped;
constexpr auto ExceptLevelling = ParseOutcome::AppliedExceptLevelling;
const std::string kWeapon =
    R"({"EquippedWeapons":{"MaxAmount":2,"EquippedItemData":[{"FriendlyId":"weapon_poisongun"}]}})";
const std::string kNoSaveTime = "[ServerResultParser] Save time was not assigned! Please check azure function";

TEST_F(SaveTimeSequencesTest, AnswersAreAppliedOnlyWhenLaterThanTheLastOfTheirKind) {
  const std::vector<SequenceCase> cases{
      {"equal save times: the first is applied, the second dropped and reported",
       {{Kind::ResolveTask, R"({"CurrentStats":{"Level":2},"SaveTime":@5})", Applied},
        {Kind::ResolveTask, R"({"CurrentStats":{"Level":3},"SaveTime":@5})", Dropped}},
       {{P::RESULT_TYPE_LEVELLING, 5}},
       {"PlayerStats"},
       [](const ServerData& m) { EXPECT_EQ(LevelIn(m), 2); },
       1,
       {"[ServerResultParser] Levelling answer saved at 2026-03-01T12:00:05"}},
      {"later answers move the clock, an earlier one is dropped",
       {{Kind::ARStart, R"({"NextAlienToFightWith":{"FriendlyId":"alien_gloop"},"SaveTime":@1})", Applied},
        {Kind::ARStart, R"({"NextAlienToFightWith":{"FriendlyId":"alien_cthulhu"},"SaveTime":@3})", Applied},
        {Kind::ARStart, R"({"NextAlienToFightWith":{"FriendlyId":"alien_sporeling"},"SaveTime":@2})", Dropped}},
       {{P::RESULT_TYPE_ARSTART, 3}},
       {},
       [](const ServerData& m) { EXPECT_EQ(m.Game.NextAlienToFightWith->FriendlyId, "alien_cthulhu"); },
       1,
       {}},
      {"the kinds keep apart: an answer earlier than another kind's is applied",
       {{Kind::HealthUpdate, R"({"PlayerStats":{"Level":4},"SaveTime":@5})", Applied},
        {Kind::HealthUpdate, R"({"PlayerStats":{"Level":5},"SaveTime":@4})", Dropped},
        {Kind::ResolveTask, R"({"CurrentStats":{"Level":6},"SaveTime":@3})", Applied}},
       {{P::RESULT_TYPE_HEALTH_UPDATE, 5}, {P::RESULT_TYPE_LEVELLING, 3}},
       {"PlayerStats", "PlayerStats"},
       [](const ServerData& m) { EXPECT_EQ(LevelIn(m), 6); },
       1,
       {}},
      {"a fight end newer than the last fight end but not than the last levelling part",
       {{Kind::ResolveTask, R"({"CurrentStats":{"Level":4},"SaveTime":@5})", Applied},
        {Kind::AREnd,
         R"({"CurrentStats":{"Level":9},"LevelsReached":[{"Level":9}],"CaughtAliens":[{"FriendlyId":"alien_gloop"}],
             "EquippedItemTypes":{},"DeletedItems":[{"Amount":1,"Id":{"Value":"weapon_poisongun"}}],
             "EncounteredAliens":[{"FriendlyId":"alien_gloop","MetCount":1}],"InvadedHubs":[],"SaveTime":@3})",
         ExceptLevelling}},
       {{P::RESULT_TYPE_LEVELLING, 5}, {P::RESULT_TYPE_AREND, 3}},
       {"PlayerStats", "CaughtAliens", "EquippedItems", "ItemDestroyed", "EncounteredAliens", "InvadedHubs"},
       [](const ServerData& m) {
         EXPECT_EQ(LevelIn(m), 4);
         EXPECT_FALSE(m.Player.LevelsReached().has_value());
         EXPECT_EQ(Caught(m), std::vector<std::string>{"alien_gloop"});
       },
       1,
       {}},
      {"the levelling parts of every kind share one clock",
       {{Kind::MapUpdate, R"({"CurrentStats":{"Level":3},"JoinedInvasions":[],"SaveTime":@2})", Applied},
        {Kind::HubVisit,
         R"({"CurrentStats":{"Level":7},"VisitedHubs":["h1"],"HubInfo":{"UniqueId":"h1"},"SaveTime":@1})",
         ExceptLevelling},
        {Kind::Offload,
         R"({"CurrentStats":{"Level":8},"UpdatedHub":{"UniqueId":"h2"},"CaughtAliens":[],"SaveTime":@3})", Applied},
        {Kind::Invasion, R"({"CurrentStats":{"Level":9},"SucessfulInvasions":[],"SaveTime":@3})", ExceptLevelling}},
       {{P::RESULT_TYPE_MAP_UPDATE, 2},
        {P::RESULT_TYPE_HUB_VISIT, 1},
        {P::RESULT_TYPE_HUB_OFFLOAD, 3},
        {P::RESULT_TYPE_INVASION, 3},
        {P::RESULT_TYPE_LEVELLING, 3}},
       {"PlayerStats", "InvadedHubs", "VisitedHubs", "PlayerStats", "CaughtAliens", "InvadedHubs"},
       [](const ServerData& m) {
         EXPECT_EQ(LevelIn(m), 8);
         EXPECT_EQ(m.Game.LastHubVisited->UniqueId, "h2");
         EXPECT_EQ(m.Player.VisitedHubs()->at(0), "h1");
       },
       2,
       {}},
      {"fitness is checked on its own clock, then its levelling part on the shared one",
       {{Kind::Fitness, R"({"CurrentStats":{"Level":2},"FitnessData":{"StepsToday":40},"SaveTime":@2})", Applied},
        {Kind::Fitness, R"({"FitnessData":{"StepsToday":50},"SaveTime":@2})", Dropped},
        {Kind::Fitness, R"({"CurrentStats":{"Level":3},"FitnessData":{"StepsToday":60},"SaveTime":@1})", Dropped}},
       {{P::RESULT_TYPE_FITNESS, 2}, {P::RESULT_TYPE_LEVELLING, 2}},
       {"PlayerStats", "FitnessData"},
       [](const ServerData& m) { EXPECT_EQ(m.Player.FitnessData()->StepsToday, 40); },
       2,
       {}},
      {"missing save times: a plain levelling and an inventory update are applied with an error, others dropped",
       {{Kind::ResolveTask, R"({"CurrentStats":{"Level":2}})", Applied},
        {Kind::InventoryUpdate, R"({"EquippedItems":{},"PlayerInventorySizes":{}})", Applied},
        {Kind::AREnd, R"({"CaughtAliens":[{"FriendlyId":"alien_gloop"}]})", Dropped},
        {Kind::HealthUpdate, R"({"PlayerStats":{"Level":9}})", Dropped},
        {Kind::CreateTask, R"({"ActiveTasks":{"ActiveTasks":[]}})", Dropped},
        {Kind::ResolveTask, R"({"CurrentStats":{"Level":3},"SaveTime":@1})", Applied}},
       {{P::RESULT_TYPE_LEVELLING, 1}},
       {"PlayerStats", "EquippedItems", "InventorySizes", "PlayerStats"},
       [](const ServerData& m) { EXPECT_EQ(LevelIn(m), 3); },
       0,
       {kNoSaveTime}},
      {"an inventory update newer than the last equipping: all applied, the Equipping clock takes its time",
       {{Kind::InventoryUpdate,
         R"({"EquippedItems":)" + kWeapon + R"(,"PlayerInventoryInstances":{"Items":[]},"PlayerInventorySizes":{},
             "SaveTime":@4})",
         Applied}},
       {{P::RESULT_TYPE_EQUIPPING, 4}},
       {"EquippedItems", "InventoryInstances", "InventorySizes"},
       [](const ServerData& m) { EXPECT_TRUE(HasWeaponEquipped(m)); },
       0,
       {}},
      {"an item removal newer than the last removal but not the last equipping: all but the equipment applied",
       {{Kind::InventoryUpdate, R"({"EquippedItems":)" + kWeapon + R"(,"SaveTime":@5})", Applied},
        {Kind::RemoveItem,
         R"({"EquippedItems":{},"InventoryInstances":{"Items":[]},"InventorySizes":{},"SaveTime":@3})", Applied},
        {Kind::RemoveItem, R"({"InventorySizes":{},"SaveTime":@3})", Dropped}},
       {{P::RESULT_TYPE_EQUIPPING, 5}, {P::RESULT_TYPE_DELETED_ITEMS, 3}},
       {"EquippedItems", "InventoryInstances", "InventorySizes"},
       [](const ServerData& m) { EXPECT_TRUE(HasWeaponEquipped(m)); },
       2,
       {"[ServerResultParser] Equipping answer saved at"}},
      {"a task creation is applied once per save time",
       {{Kind::CreateTask,
         R"({"NewTask":{"Id":4},"ActiveTasks":{"ActiveTasks":[{"Id":4,"TaskStatus":0}]},"SaveTime":@1})", Applied},
        {Kind::CreateTask, R"({"ActiveTasks":{"ActiveTasks":[]},"SaveTime":@1})", Dropped}},
       {{P::RESULT_TYPE_TASKS, 1}},
       {"TaskData"},
       [](const ServerData& m) { EXPECT_EQ(m.Player.TaskData()->ActiveTasks->size(), 1u); },
       1,
       {}},
      {"levels reached: an empty list is stored and announced, an absent one leaves the player's",
       {{Kind::ResolveTask, R"({"LevelsReached":[],"SaveTime":@1})", Applied},
        {Kind::ResolveTask, R"({"CurrentStats":{"Level":2},"SaveTime":@2})", Applied}},
       {{P::RESULT_TYPE_LEVELLING, 2}},
       {"LevelsReached", "PlayerStats"},
       [](const ServerData& m) { EXPECT_TRUE(m.Player.LevelsReached()->empty()); },
       0,
       {}},
      {"a fight end with an empty list of destroyed items announces none; its empty levelling part moves the clock",
       {{Kind::AREnd, R"({"DeletedItems":[],"SaveTime":@1})", Applied}},
       {{P::RESULT_TYPE_AREND, 1}, {P::RESULT_TYPE_LEVELLING, 1}},
       {},
       {},
       0,
       {}},
      {"special rewards: instances and sizes once per save time",
       {{Kind::SpecialReward, R"({"ItemInstances":{"Items":[]},"InventorySizes":{},"SaveTime":@1})", Applied},
        {Kind::SpecialReward, R"({"ItemInstances":{"Items":[]},"SaveTime":@1})", Dropped}},
       {{P::RESULT_TYPE_SPECIAL_REWARD, 1}},
       {"InventoryInstances", "InventorySizes"},
       {},
       1,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    raised.clear();
    log.Clear();
    Mirror().Player = PlayerData();
    Mirror().Game = GameData();
    parser = ServerResultParser();
    Run(c);
  }
}

TEST_F(SaveTimeSequencesTest, AfterTheClocksAreResetTheNextPlayersFirstAnswersAreApplied) {
  const Step resolve{Kind::ResolveTask, R"({"CurrentStats":{"Level":5},"SaveTime":@5})", Applied};
  const Step equip{Kind::InventoryUpdate, R"({"EquippedItems":{},"SaveTime":@5})", Applied};
  ASSERT_EQ(Parse(resolve), Applied);
  ASSERT_EQ(Parse(equip), Applied);

  // Log-out: the next account's answers may carry earlier save times than the last account's.
  parser.ResetSaveTimes();
  Mirror().DeleteDataOnLogout();
  for (const auto kind : {P::RESULT_TYPE_LEVELLING, P::RESULT_TYPE_EQUIPPING})
    EXPECT_EQ(parser.LastSaveTime(kind), std::nullopt) << kind;
  EXPECT_EQ(Parse({Kind::ResolveTask, R"({"CurrentStats":{"Level":1},"SaveTime":@2})", Applied}), Applied);
  EXPECT_EQ(Parse({Kind::InventoryUpdate, R"({"EquippedItems":{},"SaveTime":@2})", Applied}), Applied);
  EXPECT_EQ(LevelIn(Mirror()), 1);
  EXPECT_EQ(parser.LastSaveTime(P::RESULT_TYPE_LEVELLING), At(2));
  EXPECT_EQ(parser.LastSaveTime("Not a kind"), std::nullopt);
}

}  // namespace
