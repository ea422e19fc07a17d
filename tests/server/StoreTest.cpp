// The store: its schema across restarts, the content seed, the derived inventory views and the
// save clock's memory.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>

#include "server/ServiceTest.h"
#include "server/TempContent.h"

namespace {

using nlohmann::json;
using server::CloudFunctionContext;

class Store : public ServiceTest {
 protected:
  Store() {
    file = std::filesystem::path(content.Path()) / "store.sqlite";
    options = TestServiceOptions(clock, reports);
    options.databasePath = file.string();
  }

  void Exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  TempContent content;
  std::filesystem::path file;
  server::ServiceOptions options;
};

TEST_F(Store, AccountsAndSaveTimesSurviveARestart) {
  Open(options);
  const std::string ticket = Register("ann@example.com");
  service->CloudFunctions().Register("Save", {[](CloudFunctionContext& context) {
    return std::optional<json>(context.NextSaveTime());
  }});
  const json first = Call("ExecuteFunction", {{"FunctionName", "Save"}}, ticket).body["FunctionResult"];

  Open(options);
  service->CloudFunctions().Register("Save", {[](CloudFunctionContext& context) {
    return std::optional<json>(context.NextSaveTime());
  }});
  EXPECT_EQ(Call("GetAccountInfo", json::object(), ticket).status, 200) << "sessions are kept in the store";
  clock->Set(clock->UtcNow() - std::chrono::minutes(5));
  const json second = Call("ExecuteFunction", {{"FunctionName", "Save"}}, ticket).body["FunctionResult"];
  EXPECT_LT(first.get<std::string>(), second.get<std::string>()) << "the clock remembers its last time";
}

TEST_F(Store, AStoreOfANewerSchemaIsRefusedUntouched) {
  Open(options);
  service.reset();
  Exec("CREATE TABLE kept_version AS SELECT version FROM schema_version");
  Exec("UPDATE schema_version SET version = 99");
  EXPECT_THROW(Open(options), std::runtime_error);
  Exec("UPDATE schema_version SET version = (SELECT version FROM kept_version)");
  EXPECT_NO_THROW(Open(options));
}

TEST_F(Store, TheSeedBecomesTitleDataAndCatalogInTheClientsShape) {
  const std::string ticket = Register("ann@example.com");
  const json titleData = Call("GetTitleData", json::object(), ticket).body["Data"];
  ASSERT_EQ(titleData.size(), 2u);
  EXPECT_EQ(json::parse(titleData["AlienXPList"].get<std::string>())["kill"]["Tier3"], 40) << "values are JSON text";
  EXPECT_EQ(Call("GetTitleData", {{"Keys", {"FitnessData", "NoSuchKey"}}}, ticket).body["Data"].size(), 1u);

  const json items = Call("SearchItems", {{"Count", 50}}, ticket).body["Items"];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], json::parse(R"({
    "Id": "cat-heatgun", "ContentType": "Weapon", "Tags": ["Chargeable"],
    "AlternateIds": [{"Type": "FriendlyId", "Value": "weapon_heatgun"}],
    "Title": {"NEUTRAL": "Heat Gun"}, "Description": {"NEUTRAL": "Melts what it meets."},
    "DisplayProperties": {"Damage": 12, "MaxCharge": 100, "RechargeRate": 2.5}})"));
  EXPECT_FALSE(items[1].contains("Description"));
}

TEST_F(Store, BadSeedFilesAndItemsAreReportedAndLeftOut) {
  content.Write("Backend/TitleData/Good.json", R"({"a": 1})");
  content.Write("Backend/TitleData/Broken.json", R"({"a": )");
  content.Write("Backend/Catalog.json", R"([
    {"ItemId": "ok", "ItemClass": "Item", "AlternateIds": [{"Type": "FriendlyId", "Value": "ok_item"}]},
    {"ItemClass": "Item"},
    {"ItemId": "bad-custom", "ItemClass": "Item", "CustomData": "{not json"},
    {"ItemId": "ok", "ItemClass": "Ammo"},
    {"ItemId": "tags", "ItemClass": "Item", "Tags": "Potion"},
    "not an item"
  ])");
  auto seeded = TestServiceOptions(clock, reports);
  seeded.contentDir = content.Path();
  Open(seeded);
  const std::string ticket = Register("ann@example.com");
  EXPECT_EQ(Call("GetTitleData", json::object(), ticket).body["Data"], json({{"Good", R"({"a":1})"}}));
  const json items = Call("SearchItems", json::object(), ticket).body["Items"];
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]["Id"], "ok");
  EXPECT_TRUE(reports->Contains("Broken.json"));
  for (const char* why : {"\"ItemId\"", "\"CustomData\"", "repeats", "\"Tags\"", "must be an object"})
    EXPECT_TRUE(reports->Contains(why)) << why;
}

TEST_F(Store, AMissingSeedLeavesTheTitlesEmpty) {
  auto empty = TestServiceOptions(clock, reports);
  empty.contentDir = content.Path() + "/nowhere";
  Open(empty);
  const std::string ticket = Register("ann@example.com");
  EXPECT_EQ(Call("GetTitleData", json::object(), ticket).body["Data"], json::object());
  EXPECT_TRUE(reports->Contains("no seed folder"));
}

TEST_F(Store, TheReadOnlyInventoryViewsAreDerivedFromStacksAndInstances) {
  const std::string ticket = Register("ann@example.com");
  service->CloudFunctions().Register("Stock", {[](CloudFunctionContext& context) {
    auto& player = context.Player();
    player.SetReadOnlyData("InventorySizes",
                           json{{"InventoryTypeSizes", json::array({{{"ItemType", 3}, {"Slots", {{"Min", 0}, {"Max", 5}}}}})},
                                {"StackablesSpaces", json::array({"forged"})}});
    player.PutStack({"item_large_potion", 3, 10, true, false, "2027-01-01T00:00:00.0000000Z"});
    server::InstanceRecord gun{.friendlyId = "weapon_heatgun", .durability = 80.0};
    gun.timeEnd = "2027-01-01T00:10:00.0000000Z";
    gun.chargePoints = 12.5;
    const auto first = player.AddInstance(gun);
    const auto second = player.AddInstance({.friendlyId = "weapon_heatgun", .durability = 100.0, .isNew = false, .favourite = true});
    player.RemoveInstance(first.instanceId);
    return std::optional<json>(json{{"first", first.instanceId}, {"second", second.instanceId}});
  }});
  const json ids = Call("ExecuteFunction", {{"FunctionName", "Stock"}}, ticket).body["FunctionResult"];
  EXPECT_EQ(ids, json({{"first", 1}, {"second", 2}}));

  const json data = Call("GetUserReadOnlyData", json::object(), ticket).body["Data"];
  const json sizes = json::parse(data["InventorySizes"]["Value"].get<std::string>());
  EXPECT_EQ(sizes["InventoryTypeSizes"][0]["Slots"]["Max"], 5);
  EXPECT_EQ(sizes["StackablesSpaces"], json::parse(R"([{"FriendlyId": "item_large_potion",
      "Space": {"Min": 3, "Max": 10}, "NewItem": true, "Favourite": false,
      "TimeObtained": "2027-01-01T00:00:00.0000000Z"}])"))
      << "the stored spaces are the stacks', never what was written";
  const json instances = json::parse(data["InventoryItemInstances"]["Value"].get<std::string>());
  EXPECT_EQ(instances, json::parse(R"({"Items": [{"FriendlyId": "weapon_heatgun", "Instances": [
      {"$type": "ItemInstanceProperty", "InstanceID": 2, "Durability": 100.0, "NewInstance": false,
       "Favourite": true, "TimeObtained": "2027-01-01T00:00:00.0000000Z"}]}]})"));
  EXPECT_EQ(Call("GetInventoryItems", json::object(), ticket).body["Items"],
            json::parse(R"([{"Id": "cat-heatgun", "Amount": 1}, {"Id": "cat-large-potion", "Amount": 3}])"));
}

TEST_F(Store, AChargeableInstanceCarriesItsChargeAndTheDerivedKeyCannotBeWritten) {
  const std::string ticket = Register("ann@example.com");
  service->CloudFunctions().Register("Charge", {[](CloudFunctionContext& context) {
    server::InstanceRecord gun{.friendlyId = "weapon_heatgun", .durability = 80.0};
    gun.timeEnd = "2027-01-01T00:10:00.0000000Z";
    gun.chargePoints = 12.5;
    context.Player().AddInstance(gun);
    return std::optional<json>(context.Player().InstancesView());
  }});
  service->CloudFunctions().Register("Forge", {[](CloudFunctionContext& context) {
    context.Player().PutStack({.friendlyId = "ammo_small-bore", .amount = 50, .maxAmount = 99});
    context.Player().SetReadOnlyData("InventoryItemInstances", json{{"Items", json::array()}});
    return std::optional<json>();
  }});
  const json view = Call("ExecuteFunction", {{"FunctionName", "Charge"}}, ticket).body["FunctionResult"];
  const json& gun = view["Items"][0]["Instances"][0];
  EXPECT_EQ(gun["$type"], "ChargeableInstanceProperty");
  EXPECT_EQ(gun["TimeEnd"], "2027-01-01T00:10:00.0000000Z");
  EXPECT_EQ(gun["ChargePoints"], 12.5);
  EXPECT_EQ(Call("ExecuteFunction", {{"FunctionName", "Forge"}}, ticket).status, 500);
  EXPECT_EQ(Call("GetInventoryItems", json::object(), ticket).body["Items"].size(), 1u) << "the failed call left no ammo";
}

}  // namespace

namespace {

TEST_F(Store, ALoginWritesNothingWith100kEndedSessionsStored) {
  Open(options);
  Call("LoginWithCustomID", {{"CustomId", "phone"}, {"CreateAccount", true}});
  service.reset();
  // Sessions ended early, most of them long ago, as a busy server collects them. (How fast a login
  // is with them is measured in bench/bench_server_sessions.)
  Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
       "INSERT INTO revoked_sessions (ticket_hash, expires_us) SELECT 'ended' || i, i FROM n");
  Open(options);
  const std::uintmax_t walBefore = std::filesystem::file_size(file.string() + "-wal");
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Call("LoginWithCustomID", {{"CustomId", "phone"}}).status, 200);
  EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), walBefore) << "200 logins wrote nothing";
}

}  // namespace

namespace {

TEST_F(Store, AReadNeverWaitsForAWriteInProgress) {
  Open(options);
  const std::string writer = Register("ann@example.com");
  const std::string reader = Register("bob@example.com");
  std::promise<void> writing;
  std::promise<void> release;
  auto released = release.get_future().share();
  service->CloudFunctions().Register("Hold", {[&writing, released](CloudFunctionContext& context) {
    context.Player().PutStack({.friendlyId = "ammo_small-bore", .amount = 3, .maxAmount = 999});
    writing.set_value();
    released.wait();
    return std::optional<json>(json::object());
  }});
  std::thread holder([&] { EXPECT_EQ(Call("ExecuteFunction", {{"FunctionName", "Hold"}}, writer).status, 200); });
  writing.get_future().wait();
  // The write holds the store's writer now; reads of others and of the writer's player go on.
  EXPECT_EQ(Call("GetUserData", json::object(), reader).status, 200);
  EXPECT_EQ(Call("GetTitleData", json::object(), reader).status, 200);
  EXPECT_EQ(Call("GetInventoryItems", json::object(), reader).body["Items"], json::array());
  release.set_value();
  holder.join();
  EXPECT_EQ(Call("GetInventoryItems", json::object(), writer).body["Items"].size(), 1u) << "the write committed";
}

}  // namespace
