// Bad or forged input to every world function: refused with the client's error object, and the
// player's data and the world as they were.
#include <string>
#include <ostream>
#include "server_rules/world/WorldRulesTest.h"

using nlohmann::json;

namespace {

struct BadCall {
  const char* name;
  const char* function;
  std::function<json(WorldRulesTest&)> parameter;  // may prepare the player first
  int httpCode;
};
void PrintTo(const BadCall& c, std::ostream* out) { *out << c.name; }

class BadInput : public WorldRulesTest, public ::testing::WithParamInterface<BadCall> {
 protected:
  void SetUp() override {
    PlayFirstTutorials();
    Arm();
    SetKey(server::rules::keys::kCaughtAliens, json::array({{{"InstanceId", 7}, {"FriendlyId", "alien_gloop"}}}));
  }
};

TEST_P(BadInput, IsRefusedAndChangesNothing) {
  const BadCall& c = GetParam();
  const json parameter = c.parameter(*this);
  const json before = Snapshot();
  EXPECT_WORLD_REFUSED(Fn(c.function, parameter), c.httpCode) << c.name;
  EXPECT_EQ(Snapshot(), before) << c.name;
  EXPECT_TRUE(MapUpdate(kHome, {kHome.HubId()}, false).UpdatedHubs->empty()) << "no hub changed state";
}

json Coordinates(double latitude, double longitude) {
  return {{"latitude", latitude}, {"longitude", longitude}, {"altitude", 0.0}, {"timestampLastUpdate", 0.0}};
}
json MapInfo(json coordinates, json hubs) {
  return {{"TryStartHubAttack", false}, {"PlayerCoords", std::move(coordinates)}, {"HubsNearPlayer", std::move(hubs)}};
}
json Hubs(std::size_t count) {
  json list = json::array();
  for (std::size_t i = 0; i < count; ++i) list.push_back(kHome.North(static_cast<double>(i)).HubId());
  return list;
}
json With(json object, const std::string& member, json value) {
  object[member] = std::move(value);
  return object;
}
json Without(json object, const std::string& member) {
  object.erase(member);
  return object;
}
auto Fixed(json value) {
  return [value](WorldRulesTest&) { return value; };
}
const json kGloop = {{"InstanceId", 7}, {"FriendlyId", "alien_gloop"}};
// A report for a fight that the player really has pending.
json PendingReport(WorldRulesTest& test, int result) {
  const game::AlienInstance alien = test.ChosenAlien();
  test.FightStart();
  return WorldRulesTest::Report(alien, result, 50.0, WorldRulesTest::Webs(1));
}

INSTANTIATE_TEST_SUITE_P(
    WorldFunctions, BadInput,
    ::testing::Values(
        BadCall{"map_not_an_object", "OnMapUpdate", Fixed("north"), 400},
        BadCall{"map_without_coordinates", "OnMapUpdate", Fixed(Without(MapInfo(Coordinates(48, 2), Hubs(1)), "PlayerCoords")), 400},
        BadCall{"map_latitude_off_the_globe", "OnMapUpdate", Fixed(MapInfo(Coordinates(91, 2), Hubs(1))), 400},
        BadCall{"map_hubs_not_a_list", "OnMapUpdate", Fixed(MapInfo(Coordinates(48, 2), "u09tunqu")), 400},
        BadCall{"map_hub_id_too_short", "OnMapUpdate", Fixed(MapInfo(Coordinates(48, 2), {"u09tun"})), 400},
        BadCall{"map_hub_id_not_a_geohash", "OnMapUpdate", Fixed(MapInfo(Coordinates(48, 2), {"u09tunqa"})), 400},
        BadCall{"map_too_many_hubs", "OnMapUpdate", Fixed(MapInfo(Coordinates(48, 2), Hubs(513))), 400},
        BadCall{"map_attack_flag_not_a_flag", "OnMapUpdate",
                Fixed(With(MapInfo(Coordinates(48, 2), Hubs(1)), "TryStartHubAttack", "yes")), 400},

        BadCall{"visit_nothing", "OnHubVisited", Fixed(nullptr), 400},
        BadCall{"visit_id_of_another_place", "OnHubVisited",
                [](WorldRulesTest& t) { return With(t.HubInfoOf(kHome), "UniqueId", kHome.North(800).HubId()); }, 400},
        BadCall{"visit_without_location", "OnHubVisited", [](WorldRulesTest& t) { return Without(t.HubInfoOf(kHome), "Location"); }, 400},
        BadCall{"visit_without_a_name", "OnHubVisited", [](WorldRulesTest& t) { return With(t.HubInfoOf(kHome), "Name", ""); }, 400},
        BadCall{"visit_name_past_its_bound", "OnHubVisited",
                [](WorldRulesTest& t) { return With(t.HubInfoOf(kHome), "Name", std::string(257, 'n')); }, 400},
        BadCall{"visit_unknown_hub_type", "OnHubVisited", [](WorldRulesTest& t) { return With(t.HubInfoOf(kHome), "HubType", 7); }, 400},
        BadCall{"visit_far_from_the_player", "OnHubVisited",
                [](WorldRulesTest& t) {
                  t.MapUpdate(kHome, {}, false);
                  return t.HubInfoOf(kHome.North(3000));
                },
                400},

        BadCall{"offload_nothing", "OnHubAlienOffload",
                [](WorldRulesTest& t) {
                  t.Visit(kHome);
                  return json{{"HubId", kHome.HubId()}, {"AliensToRemove", json::array()}};
                },
                400},
        BadCall{"offload_bad_hub_id", "OnHubAlienOffload",
                Fixed({{"HubId", "the tower"}, {"AliensToRemove", json::array({kGloop})}}), 400},
        BadCall{"offload_an_alien_not_caught", "OnHubAlienOffload",
                [](WorldRulesTest& t) {
                  t.Visit(kHome);
                  return json{{"HubId", kHome.HubId()}, {"AliensToRemove", json::array({With(kGloop, "InstanceId", 8)})}};
                },
                404},
        BadCall{"offload_without_a_visit", "OnHubAlienOffload",
                Fixed({{"HubId", kHome.HubId()}, {"AliensToRemove", json::array({kGloop})}}), 409},

        BadCall{"invasion_start_of_a_number", "OnHubInvasionStart", Fixed(42), 400},
        BadCall{"invasion_start_of_a_normal_hub", "OnHubInvasionStart", Fixed(kHome.HubId()), 409},
        BadCall{"invasion_reward_of_an_object", "GetRewardForInvasion", Fixed(json::object()), 400},

        BadCall{"scene_start_not_an_object", "OnARSceneStart", Fixed("fight"), 400},
        BadCall{"scene_start_without_equipment", "OnARSceneStart", Fixed(Without(WorldRulesTest::SceneStartData(), "EquippedItems")), 400},
        BadCall{"scene_start_equipment_of_another_shape", "OnARSceneStart",
                Fixed(With(WorldRulesTest::SceneStartData(), "EquippedItems", {{"EquippedWeapons", 2}})), 400},
        BadCall{"scene_start_invasion_of_no_hub", "OnARSceneStart",
                Fixed(With(WorldRulesTest::SceneStartData(), "InvasionInfo", {{"HubInvasionId", "?"}, {"InvasionAliensRemain", 3}})), 400},

        BadCall{"fight_start_without_a_scene", "OnARFightStart",
                Fixed({{"StartHP", 100.0}, {"FightStartTime", "2027-01-01T01:00:00+01:00"}}), 409},
        BadCall{"fight_start_time_not_a_time", "OnARFightStart",
                [](WorldRulesTest& t) {
                  t.SceneStart();
                  return json{{"StartHP", 100.0}, {"FightStartTime", "yesterday"}};
                },
                400},
        BadCall{"fight_start_negative_health", "OnARFightStart",
                [](WorldRulesTest& t) {
                  t.SceneStart();
                  return json{{"StartHP", -5.0}, {"FightStartTime", "2027-01-01T01:00:00+01:00"}};
                },
                400},

        BadCall{"scene_end_without_a_fight", "OnARSceneEnd",
                Fixed(WorldRulesTest::Report(game::AlienInstance("alien_gloop", 1, std::nullopt), 0, 50.0, WorldRulesTest::Webs(1))), 400},
        BadCall{"scene_end_unknown_result", "OnARSceneEnd", [](WorldRulesTest& t) { return PendingReport(t, 7); }, 400},
        BadCall{"scene_end_without_state_record", "OnARSceneEnd",
                [](WorldRulesTest& t) { return Without(PendingReport(t, 0), "PlayerStateRecord"); }, 400},
        BadCall{"scene_end_without_alien", "OnARSceneEnd", [](WorldRulesTest& t) { return Without(PendingReport(t, 0), "AlienFought"); }, 400},
        BadCall{"scene_end_instance_record_of_two_instances", "OnARSceneEnd",
                [](WorldRulesTest& t) {
                  json report = PendingReport(t, 1);
                  json used = WorldRulesTest::UsedInstance("weapon_poisongun", 1, 1, 3);
                  used["ItemInfo"]["InstancesIds"] = {1, 2};
                  report["PlayerStateRecord"]["UsedItemInstance"] = json::array({used});
                  return report;
                },
                400},
        BadCall{"scene_end_negative_usage", "OnARSceneEnd",
                [](WorldRulesTest& t) {
                  json report = PendingReport(t, 1);
                  report["PlayerStateRecord"]["UsedItemInstance"] =
                      json::array({WorldRulesTest::UsedInstance("weapon_poisongun", 1, 1, -3)});
                  return report;
                },
                400},
        BadCall{"scene_end_resource_of_no_item", "OnARSceneEnd",
                [](WorldRulesTest& t) {
                  json report = PendingReport(t, 0);
                  report["PlayerStateRecord"]["UsedResources"].push_back(WorldRulesTest::UsedResource("item_elixir", 1));
                  return report;
                },
                404},

        BadCall{"test_attack_of_no_hub", "StartHubAttackTESTFUNCTION", Fixed("tower"), 400}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
