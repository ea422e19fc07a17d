// Round trips of the hub requests, hub states and hub answers.
#include <chrono>

#include "JsonCases.h"
#include "Scripts/Core/Data/Hubs/HubData.h"
#include "Scripts/Core/Data/Hubs/HubInfo.h"
#include "Scripts/Core/Data/Hubs/HubResponses.h"
#include "Scripts/Core/Data/Hubs/HubUpdateInfo.h"
#include "Scripts/Core/Data/Hubs/InvasionInfo.h"
#include "Scripts/Core/Data/Hubs/MapUpdateInfo.h"
#include "protocol/DateTime.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

// Deriving from EngineTest gives the tests their shared engine setup; one of them sets the
// engine's clock.
class HubRecordsJson : public EngineTest {};

// The comparison uses ordered_json, which keeps members in the order they were written and counts
// a different order as unequal. Plain json sorts its keys and would hide a change of order.
TEST_F(HubRecordsJson, RequestsAsTheBackendExpectsThem) {
  const MapUpdateInfo update(false, MapCoordinates{46.05, 14.5, 295.5, 1798761600}, {"u0tk1x2b", "u0tk1x2c"});
  EXPECT_EQ(ToJson(update), nlohmann::ordered_json::parse(
                                R"({"TryStartHubAttack":false,
                                    "PlayerCoords":{"latitude":46.05,"longitude":14.5,"altitude":295.5,"timestampLastUpdate":1798761600},
                                    "HubsNearPlayer":["u0tk1x2b","u0tk1x2c"]})"))
      << "members in declaration order";
  // Enums travel as numbers: 2 must read as Shelter. Renumbering the enum would break this
  // exchange even though the names stay the same. The coordinates are written as whole numbers
  // here and must still read as doubles.
  CheckRoundTrips<HubInfo>({
      {"a shelter", R"({"Name":"Library","UniqueId":"u0tk1x2b","Location":{"latitude":1,"longitude":2,"altitude":0,"timestampLastUpdate":0},"HubType":2})",
       [](const HubInfo& h) {
         EXPECT_EQ(h.Name, "Library");
         EXPECT_DOUBLE_EQ(h.Location.longitude, 2.0);
         EXPECT_EQ(h.HubType, HubType::Shelter);
       }},
  });
  CheckRoundTrips<HubUpdateInfo>({
      {"an offload", R"({"HubId":"u0tk1x2b","AliensToRemove":[{"InstanceId":3,"FriendlyId":"alien_cthulhu","ScalingValues":null}]})",
       [](const HubUpdateInfo& h) {
         EXPECT_EQ(h.HubId, "u0tk1x2b");
         // at() throws on an empty list, so a lost entry fails the test instead of reading out of
         // bounds.
         EXPECT_EQ(h.AliensToRemove.at(0).InstanceId, 3);
       }},
  });
  CheckRoundTrips<InvasionInfo>({{"an invasion", R"({"HubInvasionId":"u0tk1x2b","InvasionAliensRemain":4})",
                                  [](const InvasionInfo& i) { EXPECT_EQ(i.InvasionAliensRemain, 4); }}});
}

TEST_F(HubRecordsJson, HubDataReadsTheTimeItWasReadWhenNoClearTimeIsGiven) {
  // The clock is set to a known time first, because a HubData without SinceLastClear takes the
  // current time. Without this, the expected text could not be written down in advance.
  engine::Time::SetUtcNow(*protocol::ParseIsoDateTime("2027-02-03T04:05:06Z"));
  CheckRoundTrips<HubData>({
      {"only the ID", R"({"UniqueId":"u0tk1x2b"})",
       [](const HubData& h) {
         EXPECT_EQ(h.UniqueId, "u0tk1x2b");
         EXPECT_EQ(h.SinceLastClear, engine::Time::UtcNow());
         // The sums check three fields at a time; the JSON text of this case lists each of them as
         // 0 separately.
         EXPECT_EQ(h.HealthRoomExp + h.JailRoomExp + h.TaskRoomExp, 0);
         EXPECT_EQ(h.NumTierOneAlien + h.NumTierTwoAlien + h.NumTierThreeAlien, 0);
       },
       R"({"UniqueId":"u0tk1x2b","SinceLastClear":"2027-02-03T04:05:06.0000000Z","HealthRoomExp":0,"JailRoomExp":0,
           "TaskRoomExp":0,"NumTierOneAlien":0,"NumTierTwoAlien":0,"NumTierThreeAlien":0})"},
      {"a clear time", R"({"UniqueId":"x","SinceLastClear":"2026-12-24T18:00:00-02:00","JailRoomExp":150,"NumTierTwoAlien":2})",
       [](const HubData& h) {
         // The offset is taken into account: 18:00 at -02:00 is 20:00 UTC. The second text has the
         // time in UTC, ending in Z and with seven decimals, so it differs from the text read.
         EXPECT_EQ(h.SinceLastClear, *protocol::ParseIsoDateTime("2026-12-24T20:00:00Z"));
         EXPECT_EQ(h.JailRoomExp, 150);
         EXPECT_EQ(h.NumTierTwoAlien, 2);
       },
       R"({"UniqueId":"x","SinceLastClear":"2026-12-24T20:00:00.0000000Z","HealthRoomExp":0,"JailRoomExp":150,
           "TaskRoomExp":0,"NumTierOneAlien":0,"NumTierTwoAlien":2,"NumTierThreeAlien":0})"},
  });
}

TEST_F(HubRecordsJson, HubStatesAndAnswers) {
  // A member left out of the text reads as having no value and is written as null, not dropped.
  // The save time's .0010000 checks that fractions of a second survive.
  CheckRoundTrips<MapHubUpdateResult>({
      {"a normal hub without timer or count", R"({"HubId":"a","HubState":0,"SaveTime":"2027-01-01T00:00:00.0010000Z"})",
       [](const MapHubUpdateResult& r) {
         EXPECT_EQ(r.HubState, HubState::Normal);
         EXPECT_FALSE(r.NextStateChange.has_value());
         EXPECT_FALSE(r.InvasionAliensRemain.has_value());
       },
       R"({"HubId":"a","HubState":0,"NextStateChange":null,"InvasionAliensRemain":null,"SaveTime":"2027-01-01T00:00:00.0010000Z"})"},
      {"an invasion", R"({"HubId":"b","HubState":2,"NextStateChange":"2027-01-01T00:10:00.0000000Z","InvasionAliensRemain":3,"SaveTime":null})",
       [](const MapHubUpdateResult& r) {
         EXPECT_EQ(r.HubState, HubState::Invasion);
         // The count is optional here, unlike in InvasionInfo. Comparing it directly is fine even
         // when it is empty: an empty optional is unequal to 3, so the check fails without being
         // dereferenced.
         EXPECT_EQ(r.InvasionAliensRemain, 3);
       }},
  });
  // The lists are nullable and are reached through ->, which requires them to be present. This
  // text supplies both, along with state 3, which must read as Destroyed.
  CheckRoundTrips<OnMapUpdateResponse>({
      {"updated hubs, joined invasions and the next call",
       R"({"UpdatedHubs":[{"HubId":"b","HubState":3,"NextStateChange":"2027-01-01T00:10:00.0000000Z","InvasionAliensRemain":null,"SaveTime":null}],
           "JoinedInvasions":[{"HubId":"b","InvasionEndTime":"2027-01-01T00:05:00.0000000Z","AliensDefeated":2}],
           "NextUpdateCall":"2027-01-01T00:01:00.0000000Z","SaveTime":"2027-01-01T00:00:00.0000000Z"})",
       [](const OnMapUpdateResponse& r) {
         EXPECT_EQ(r.UpdatedHubs->at(0).HubState, HubState::Destroyed);
         EXPECT_EQ(r.JoinedInvasions->at(0).AliensDefeated, 2);
         EXPECT_TRUE(r.NextUpdateCall.has_value());
       }},
  });
  // The nested hub is a HubData and gets the same defaults as one read on its own. Its clear time
  // is given, so the engine's clock has no part in the result.
  CheckRoundTrips<OnHubVisitedResponse>({
      {"visited hubs and the hub", R"({"VisitedHubs":["a","b"],"HubInfo":{"UniqueId":"b","SinceLastClear":"2027-01-01T00:00:00Z"},"LevellingItems":{"ObtainedItems":null,"ShownItems":[]}})",
       [](const OnHubVisitedResponse& r) {
         EXPECT_EQ(r.VisitedHubs->size(), 2u);
         EXPECT_EQ(r.HubInfo->UniqueId, "b");
         // Null and an empty list are kept apart: ObtainedItems stays null, while ShownItems is
         // present with nothing in it.
         EXPECT_TRUE(r.LevellingItems->ShownItems->empty());
       },
       R"({"VisitedHubs":["a","b"],
           "HubInfo":{"UniqueId":"b","SinceLastClear":"2027-01-01T00:00:00.0000000Z","HealthRoomExp":0,"JailRoomExp":0,
                      "TaskRoomExp":0,"NumTierOneAlien":0,"NumTierTwoAlien":0,"NumTierThreeAlien":0},
           "LevellingItems":{"ObtainedItems":null,"ShownItems":[]},"SaveTime":null})"},
  });
  CheckRoundTrips<OnHubAlienOffloadResponse>({
      {"the aliens left and the experience", R"({"CaughtAliens":[],"XpGained":40})",
       [](const OnHubAlienOffloadResponse& r) {
         // An empty list means that no aliens are left, and it must arrive as a list. UpdatedHub
         // is missing from the text, so it has no value and appears as null in the second text.
         EXPECT_TRUE(r.CaughtAliens->empty());
         EXPECT_EQ(r.XpGained, 40);
         EXPECT_FALSE(r.UpdatedHub.has_value());
       },
       R"({"UpdatedHub":null,"CaughtAliens":[],"XpGained":40,"SaveTime":null})"},
  });
  // The key has a single c in its first word and must keep it on both reading and writing.
  // Correcting the spelling on this side alone would make the list go unread.
  CheckRoundTrips<InvasionRewardResponse>({
      {"the spelling of the backend", R"({"SucessfulInvasions":[{"HubId":"b","InvasionEndTime":"2027-01-01T00:05:00.0000000Z","AliensDefeated":5}]})",
       [](const InvasionRewardResponse& r) { EXPECT_EQ(r.SucessfulInvasions->at(0).AliensDefeated, 5); },
       R"({"SucessfulInvasions":[{"HubId":"b","InvasionEndTime":"2027-01-01T00:05:00.0000000Z","AliensDefeated":5}],"SaveTime":null})"},
  });
}

}  // namespace
