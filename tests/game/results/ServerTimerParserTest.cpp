// Countdowns rebuilt from the backend's end times: charge timers from the chargeable instance
// records of the inventory, hub timers from the hubs of a map update.
#include <chrono>
#include <string>
#include <vector>

#include "Scripts/Core/Data/ServerTimerParser.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "game/results/ResultTest.h"

namespace {

using namespace game;

class ServerTimerParserTest : public ResultTest {
 protected:
  static engine::UtcTime In(int seconds) { return engine::Time::UtcNow() + std::chrono::seconds(seconds); }
  static std::string Iso(engine::UtcTime time) { return "\"" + protocol::FormatIsoDateTime(time) + "\""; }
  // A chargeable instance record charging until that time.
  static std::string Charging(int instanceId, engine::UtcTime end) {
    return R"({"$type":"ChargeableInstanceProperty","InstanceID":)" + std::to_string(instanceId) + R"(,"TimeEnd":)" +
           Iso(end) + "}";
  }
  static std::vector<std::string> Ids(const std::vector<engine::Ref<Timer>>& timers) {
    std::vector<std::string> ids;
    for (const auto& timer : timers)
      if (timer) ids.push_back(timer->InstanceId());
    return ids;
  }
  static TimerManager& Timers() { return *TimerManager::Instance(); }

  ServerTimerParser timerParser;
};

TEST_F(ServerTimerParserTest, ChargeTimersAreRebuiltFromTheChargeableRecordsStillCharging) {
  const auto stale = Timers().CreateTimer("99", In(30), TimerType::Charge);
  const auto end5 = In(90);
  SetRecords({R"({"FriendlyId":"weapon_heatgun","Instances":[)" + Charging(1, In(60)) + "," + Charging(2, In(-5)) +
                  "," + Charging(5, end5) + R"(,{"$type":"ItemInstanceProperty","InstanceID":3}]})",
              // Not a chargeable kind: a charge record of its does not count.
              R"({"FriendlyId":"weapon_poisongun","Instances":[)" + Charging(4, In(60)) + "]}"});
  Inventory().InitializeInventory({Owned("weapon_heatgun", 4), Owned("weapon_poisongun", 1), Owned("ammo_tank", 2)});
  log.Clear();

  timerParser.Init();

  EXPECT_EQ(Ids(Timers().ChargeableTimers), (std::vector<std::string>{"1", "5"}))
      << "one timer per instance still charging, named by its instance number";
  EXPECT_EQ(Timers().GetTimerById(TimerType::Charge, "5")->EndTime(), end5);
  EXPECT_TRUE(log.Contains(
      "[ServerTimerParser] weapon_heatgun instance 3 is chargeable but its record is not; it gets no charge timer"));
  EXPECT_TRUE(Timers().TaskTimers.empty()) << "tasks have no client timers";
  Frames(1);
  EXPECT_FALSE(stale) << "the earlier charge timers are gone";

  Inventory().ClearInventory();
  timerParser.SetChargeableTimers();
  EXPECT_TRUE(Ids(Timers().ChargeableTimers).empty()) << "an inventory without chargeables leaves no charge timer";
}

TEST_F(ServerTimerParserTest, HubTimersFollowTheHubsOfAMapUpdate) {
  const auto a = Timers().CreateTimer("A", In(30), TimerType::Hub);
  const auto b = Timers().CreateTimer("B", In(30), TimerType::Hub);
  const auto update = Answer<OnMapUpdateResponse>(R"({"UpdatedHubs":[{"HubId":"B","NextStateChange":)" + Iso(In(120)) +
                                                  R"(},{"HubId":"C","NextStateChange":)" + Iso(In(60)) + "}]}");

  timerParser.SetHubTimers(*update.UpdatedHubs);

  EXPECT_EQ(Ids(Timers().HubTimers), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Timers().GetTimerById(TimerType::Hub, "B"), b) << "restarted, not made anew";
  EXPECT_EQ(b->EndTime(), *update.UpdatedHubs->at(0).NextStateChange);
  EXPECT_EQ(Timers().GetTimerById(TimerType::Hub, "C")->EndTime(), *update.UpdatedHubs->at(1).NextStateChange);
  Frames(1);
  EXPECT_FALSE(a) << "a hub the update leaves out loses its timer";

  timerParser.SetHubTimers({});
  EXPECT_TRUE(Timers().HubTimers.empty());
}

}  // namespace
