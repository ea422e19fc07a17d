// The sequential queue of the state changes and the re-sends after a time-out, counted per call.
#include <algorithm>

#include "FunctionsFixture.h"
#include "Scripts/Manager/TaskManager.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using game::PlayFabManager;

class FunctionQueueAndRetryTest : public FunctionsTest {};

TEST_F(FunctionQueueAndRetryTest, QueuedStateChangesLeaveInOrderASecondApartWithoutWaitingForAnswers) {
  Client().Faults().DelayNext("ResolveTask", 5.0);  // its answer is late; the queue goes on regardless
  const game::ItemInfo potion(true, 1, "potion_small", "cat-potion_small", std::nullopt);
  Outcome resolved, removed, rewarded, created;
  const double start = engine::Time::time();
  game::TaskManager::Instance()->ResolveTask({1, false}, resolved.success(), resolved.error());
  Manager().DeleteItemsFromInventory({potion}, removed.success(), removed.error());
  Manager().GetInvasionReward("u241jz8c", rewarded.success(), rewarded.error());
  game::TaskManager::Instance()->CreateTask(game::TaskType::None, created.success(), created.error());  // not queued
  ASSERT_TRUE(Until([&] { return resolved.done() && removed.done() && rewarded.done() && created.done(); }));

  std::vector<SentCall> sent;
  for (const auto& call : Calls())
    if (call.name == "ResolveTask" || call.name == "RemoveItemFromInventory" || call.name == "GetRewardForInvasion" ||
        call.name == "CreateTask")
      sent.push_back(call);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].name, "CreateTask");
  EXPECT_EQ(sent[0].sentAt, start);  // at once, beside the queue
  EXPECT_EQ(sent[1].name, "ResolveTask");
  EXPECT_EQ(sent[2].name, "RemoveItemFromInventory");
  EXPECT_EQ(sent[3].name, "GetRewardForInvasion");
  EXPECT_GT(sent[1].sentAt, start);  // after the end of the frame it was asked in
  EXPECT_GE(sent[2].sentAt - sent[1].sentAt, 1.0);
  EXPECT_GE(sent[3].sentAt - sent[2].sentAt, 1.0);
  EXPECT_LT(sent[3].sentAt - sent[1].sentAt, 5.0);  // the late answer held nothing up
}

// Each retried function is sent again at once after a time-out while fewer than three sends were
// counted; the others end at the first error.
TEST_F(FunctionQueueAndRetryTest, TimeOutsAreSentAgainUpToThreeSendsForTheRetriedFunctions) {
  struct Function {
    std::string name;
    Call call;
    bool retried;
  };
  const Function functions[] = {
      {"OnHubVisited", [](PlayFabManager& m, Outcome& o) { m.NotifyHubVisit({}, o.success(), o.error()); }, true},
      {"OnARSceneStart",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyARSceneStart(game::InvasionInfo(), [&o](const auto&) { ++o.successes; }, o.error());
       },
       true},
      {"OnARFightStart",
       [](PlayFabManager& m, Outcome& o) { m.NotifyARFightStart(50.0f, [&o](const auto&) { ++o.successes; }, o.error()); },
       true},
      {"OnARSceneEnd",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyARSceneEnd(game::InvasionInfo(), [&o](const auto&) { ++o.successes; }, o.error());
       },
       true},
      {"UpdateFitnessData", [](PlayFabManager& m, Outcome& o) { m.UploadFitnessData(o.success(), o.error()); }, true},
      {"OnMapUpdate",
       [](PlayFabManager& m, Outcome& o) { m.UpdateMap({}, [&o](const auto&) { ++o.successes; }, o.error()); }, true},
      {"GrantSpecialReward",
       [](PlayFabManager& m, Outcome& o) { m.ObtainSpecialReward("pack", game::RewardLabel::StarterPack, o.success(), o.error()); },
       true},
      {"ResolveTask", [](PlayFabManager& m, Outcome& o) { m.ResolveTask({1, false}, o.success(), o.error()); }, false},
      {"CreateTask", [](PlayFabManager& m, Outcome& o) { m.ActivateTask(game::TaskType::None, o.success(), o.error()); },
       false},
  };
  for (const Function& f : functions) {
    for (const int timeOuts : {2, 3}) {
      SCOPED_TRACE(f.name + ", time-outs " + std::to_string(timeOuts));
      const std::size_t before = Received(f.name).size();
      Client().Faults().FailNext(f.name, backend::ErrorCodes::CloudFunctionTimeout, timeOuts,
                                 backend::FaultStage::AfterService);
      const Outcome out = Run(f.call);
      Frames(5);
      const bool succeeds = f.retried && timeOuts < 3;
      EXPECT_EQ(Received(f.name).size() - before, f.retried ? 3u : 1u);
      EXPECT_EQ(out.successes, succeeds ? 1 : 0);
      EXPECT_EQ(out.errors.size(), succeeds ? 0u : 1u);
      Client().Faults().Clear();
    }
  }
  EXPECT_TRUE(log.Contains("[PlayfabManager] Running OnArEnd, attempt 3"));
}

// A finished tutorial is a state change like the others: queued, sent again after a time-out, and
// its answer still replaces the played list.
TEST_F(FunctionQueueAndRetryTest, AFinishedTutorialIsQueuedAndSentAgainAfterATimeOut) {
  AnswerWith("OnTutorialFinished", nlohmann::json::array({0, 1}));
  Client().Faults().FailNext("OnTutorialFinished", backend::ErrorCodes::CloudFunctionTimeout, 2,
                             backend::FaultStage::AfterService);
  const double start = engine::Time::time();
  Manager().NotifyTutorialFinished(game::TutorialID::FirstEquipScreen);
  ASSERT_TRUE(Until([&] { return Mirror().Player.TutorialsPlayed().has_value(); }));
  EXPECT_EQ(Received("OnTutorialFinished").size(), 3u);
  EXPECT_GT(CallsNamed("OnTutorialFinished").front().sentAt, start) << "through the queue";
  EXPECT_EQ(*Mirror().Player.TutorialsPlayed(),
            (std::vector<game::TutorialID>{game::TutorialID::StarterPack, game::TutorialID::FirstEquipScreen}));
}

// Calls in flight together each keep their own count: a new call neither resets another's nor lets
// it go past three sends.
TEST_F(FunctionQueueAndRetryTest, CallsInFlightTogetherCountTheirSendsEachOnTheirOwn) {
  Client().Faults().FailNext("OnARSceneEnd", backend::ErrorCodes::CloudFunctionTimeout, 10,
                             backend::FaultStage::AfterService);
  Client().Faults().FailNext("OnMapUpdate", backend::ErrorCodes::CloudScriptTimeout, 10,
                             backend::FaultStage::AfterService);
  Outcome fightEnd, hubVisit, firstMap, secondMap;
  Manager().NotifyARSceneEnd(game::InvasionInfo(), [&](const auto&) { ++fightEnd.successes; }, fightEnd.error());
  Manager().UpdateMap({}, [&](const auto&) { ++firstMap.successes; }, firstMap.error());
  // Entered while the first re-sends wait in the queue.
  ASSERT_TRUE(Until([&] { return Received("OnMapUpdate").size() == 1; }));
  Manager().NotifyHubVisit({}, hubVisit.success(), hubVisit.error());
  Manager().UpdateMap({}, [&](const auto&) { ++secondMap.successes; }, secondMap.error());
  ASSERT_TRUE(Until([&] { return fightEnd.done() && hubVisit.done() && firstMap.done() && secondMap.done(); }, 30.0));
  Frames(10);

  EXPECT_EQ(Received("OnARSceneEnd").size(), 3u);
  EXPECT_EQ(fightEnd.errors.size(), 1u);
  EXPECT_EQ(hubVisit.successes, 1);
  EXPECT_EQ(Received("OnMapUpdate").size(), 6u);
  EXPECT_EQ(firstMap.errors.size(), 1u);
  EXPECT_EQ(secondMap.errors.size(), 1u);
}

}  // namespace

namespace {

// As the map's fitness counter does: an upload when it is disabled, which quitting does too.
class UploadsWhenDisabled : public engine::Component {
 protected:
  void OnDisable() override { game::PlayFabManager::Instance()->UploadFitnessData({}, {}); }
};

// No frame follows a quit: a state change still waiting in the queue and the upload of the
// tear-down reach the service before the game is gone.
TEST_F(FunctionQueueAndRetryTest, AsTheGameQuitsTheQueuedChangesAndTheTearDownsUploadGoOutAtOnce) {
  engine::GameObject::Create("Counter")->AddComponent<UploadsWhenDisabled>();
  Outcome resolved;
  game::TaskManager::Instance()->ResolveTask({1, false}, resolved.success(), resolved.error());
  const std::size_t fitnessBefore = Received("UpdateFitnessData").size();
  engine->Quit();
  ASSERT_EQ(Received("ResolveTask").size(), 1u);
  EXPECT_EQ(Received("UpdateFitnessData").size(), fitnessBefore + 1);
  const auto names = CallNames();
  const auto resolve = std::find(names.begin(), names.end(), "ResolveTask");
  EXPECT_NE(std::find(resolve, names.end(), "UpdateFitnessData"), names.end()) << "in the order they were asked for";
}

}  // namespace
