// Whatever arrives broken is refused whole, with one error line saying where and why.
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Core/Data/Inventory/CatalogItem.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/TitleData/DamageTypesSetupTitleData.h"
#include "Scripts/Core/Data/Hubs/HubData.h"
#include "Scripts/Core/Data/Aliens/AlienTitleData.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

class MalformedJson : public EngineTest {};

struct Malformed {
  std::string name;
  std::function<bool(const std::string& what)> read;  // true when a record came out
  std::string reason;                                 // part of the logged reason
};

template <class T>
std::function<bool(const std::string&)> Reading(std::string text) {
  return [text](const std::string& what) { return FromJsonText<T>(text, what).has_value(); };
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(MalformedJson, IsRefusedWithOneLogLine) {
  const std::string instance = R"({"Items":[{"FriendlyId":"w","Instances":[%s]}]})";
  auto inInstances = [&](const std::string& element) {
    std::string text = instance;
    return text.replace(text.find("%s"), 2, element);
  };
  const std::vector<Malformed> cases{
      {"text for a number", Reading<PlayerStats>(R"({"Level":"3"})"), "\"Level\" must be a whole number"},
      {"a fraction for an integer", Reading<PlayerStats>(R"({"Level":2.5})"), "\"Level\" must be a whole number"},
      {"an integer out of range", Reading<PlayerStats>(R"({"TotalXP":3000000000})"), "\"TotalXP\" must be a whole number from -2147483648 to 2147483647"},
      {"a float out of range", Reading<PlayerStats>(R"({"MaxHP":1e300})"), "\"MaxHP\" must be a number from -3.4028235e+38 to 3.4028235e+38"},
      {"null for a number", Reading<PlayerStats>(R"({"Level":null})"), "\"Level\" must be a whole number"},
      {"a list for a record", Reading<PlayerStats>("[1,2]"), "must be an object"},
      {"truncated text", Reading<PlayerStats>(R"({"Level":3,"MaxHP":)"), "parse error"},
      {"text after the value", Reading<PlayerStats>(R"({"Level":3} {})"), "parse error"},
      {"no text at all", Reading<PlayerStats>(""), "parse error"},
      {"a wrong list element", Reading<ItemInfo>(R"({"InstancesIds":[1,"x"]})"), "\"InstancesIds[1]\" must be a whole number"},
      {"null for a record that cannot be none", Reading<ItemInfo>(R"({"Id":null})"), "\"Id\" must be an object"},
      {"an object for a list", Reading<TaskPlayerData>(R"({"ActiveTasks":{}})"), "\"ActiveTasks\" must be a list"},
      {"deep in a task", Reading<TaskPlayerData>(R"({"ActiveTasks":[{"TaskRewards":{"RewardAliens":[{"InstanceId":true}]}}]})"),
       "\"ActiveTasks[0].TaskRewards.RewardAliens[0].InstanceId\" must be a whole number"},
      {"an undefined enumeration value", Reading<MapHubUpdateResult>(R"({"HubState":7})"), "\"HubState\" must name a HubState, not 7"},
      {"a negative enumeration value", Reading<MapHubUpdateResult>(R"({"HubState":-1})"), "\"HubState\" must name a HubState, not -1"},
      {"an enumeration as text", Reading<MapHubUpdateResult>(R"({"HubState":"Normal"})"), "\"HubState\" must be a whole number"},
      {"a date-time that is no date", Reading<MapHubUpdateResult>(R"({"SaveTime":"yesterday"})"),
       "\"SaveTime\" must be an ISO 8601 date-time, not \"yesterday\""},
      {"a number for a date-time", Reading<HubData>(R"({"SinceLastClear":12345})"), "\"SinceLastClear\" must be a date-time text"},
      {"an unknown map key", Reading<DamageTypesSetupTitleData>(R"({"damageTypesSetup":{"Lava":[1]}})"),
       "\"damageTypesSetup\" has an unknown key \"Lava\""},
      {"an unknown instance class", Reading<PlayerInventoryInstances>(inInstances(R"({"$type":"System.IO.File","InstanceID":1})")),
       "\"Items[0].Instances[0].$type\" must name an instance class, not \"System.IO.File\""},
      {"an instance class that is no text", Reading<PlayerInventoryInstances>(inInstances(R"({"$type":7})")),
       "\"Items[0].Instances[0].$type\" must be a text"},
      {"a chargeable with a bad end time",
       Reading<PlayerInventoryInstances>(inInstances(R"({"$type":"ChargeableInstanceProperty","TimeEnd":"soon"})")),
       "\"Items[0].Instances[0].TimeEnd\" must be an ISO 8601 date-time, not \"soon\""},
      {"display properties that are no object", Reading<CatalogItem>(R"({"DisplayProperties":"Damage=3"})"),
       "\"DisplayProperties\" must be an object"},
      {"nesting too deep", Reading<AlienTitleData>(R"({"Aliens":)" + Nested(200) + "}"), "nesting deeper than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_FALSE(c.read(c.name));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart("[Json] Cannot read " + c.name + ": ")) << "the line names what was read";
    EXPECT_TRUE(log.ContainsPart(c.reason)) << (log.Entries().empty() ? "" : log.Entries().back().text);
  }
}

}  // namespace
