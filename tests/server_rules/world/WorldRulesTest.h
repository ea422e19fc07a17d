/*
 * Gives each test a service of its own, running on a private copy of the game's content, and short
 * calls to drive it as a player would. Construction copies the content, sets InvasionProbability
 * to 1.0, then opens the service, adds the Test functions and registers one player, whose ticket
 * is the default caller. A case sends its request through Fn, which unwraps FunctionResult, and
 * usually through Decode, which turns that JSON into a client record. Expected numbers are read
 * from the same content copy, and pushes collect in a list shared with the subscription handler
 * under a mutex.
 */
#pragma once
// The world rules against a service seeded with the game's own content, except that every attack
// check starts an attack (the content's probability would make the tests a game of chance).
// Requests are written as the client writes them and answers read with the client's records.
// Test-only functions stand in for the player side where a case needs items, equipment or played
// tutorials.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Aliens/EncounteredAlien.h"
#include "Scripts/Core/Data/Hubs/HubInfo.h"
#include "Scripts/Core/Data/Hubs/HubResponses.h"
#include "Scripts/Core/Data/Hubs/HubUpdateInfo.h"
#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Core/Data/Hubs/MapUpdateInfo.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/ServerResults/ARSceneResponses.h"
#include "Scripts/Core/Data/ServerResults/ServerResultBase.h"
#include "RequestReader.h"
#include "Scripts/Misc/Geohash.h"
#include "rules/common/Inventory.h"
#include "rules/common/Levelling.h"
#include "rules/common/PlayerKeys.h"
#include "server/PushBus.h"
#include "server/ServiceTest.h"
#include "server/TempContent.h"

namespace world_test {

// The source folder comes from the build as a string literal. Cases write to the temporary copy
// and not here.
inline const std::string kGameContent = ORBITSNARE_CONTENT_DIR;

// A place on the map, and the hub there.
struct Place {
  double latitude;
  double longitude;

  // The last two values are the same for every place, so two places differ in latitude and
  // longitude alone.
  game::MapCoordinates Coordinates() const { return {latitude, longitude, 35.0, 1798761600.0}; }
  // Eight geohash characters give a cell about 19 m high, so North(5) may still name the same hub
  // while North(100) names another. A failed encoding gives an empty ID and its error text is
  // dropped.
  std::string HubId() const {
    std::string error;
    return game::Geohash::Encode(latitude, longitude, 8, error).value_or("");
  }
  // About `metres` north of here.
  Place North(double metres) const { return {latitude + metres / 111'195.0, longitude}; }
};

inline const Place kHome{48.85840, 2.29450};

// One push as the handler in Listen reduces it: hubs stays empty when the message carried no hub
// list that could be read.
struct Received {
  std::string topic;
  std::vector<game::MapHubUpdateResult> hubs;
};

}  // namespace world_test

using world_test::kHome;
using world_test::Place;

class WorldRulesTest : public ServiceTest {
 public:
  // The copy must come first, because Reopen points the service at the copied folder.
  WorldRulesTest() {
    CopyContent();
    Reopen();
  }

  // ---- calls ----

  // The function's result; the call itself must succeed (a refusal is a result too).
  nlohmann::json Fn(const std::string& name, const nlohmann::json& parameter, const std::string& who = {}) {
    // The parameter travels as JSON text inside the request's JSON, so the key string abc is sent
    // as "abc" with its own quotes. An empty `who` means the fixture's own player.
    const Reply reply = Call("ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", parameter.dump()}},
                             who.empty() ? ticket : who);
    // These are EXPECT checks, so a failure is recorded and the case runs on. With no
    // FunctionResult in the body, the caller gets a null JSON value.
    EXPECT_EQ(reply.status, 200) << name << ": " << reply.body;
    EXPECT_TRUE(reply.body.contains("FunctionResult")) << name << " answered nothing";
    return reply.body.value("FunctionResult", nlohmann::json());
  }

  // An unreadable result fails the test and yields a default T, so later checks in the same case
  // may fail as a consequence. T must be default constructible.
  template <class T>
  T Decode(const nlohmann::json& result, const std::string& what) {
    auto decoded = game::FromJson<T>(result, what);
    EXPECT_TRUE(decoded.has_value()) << what << " does not read as the client's record: " << result;
    return decoded.value_or(T{});
  }

  // ---- the player side, stood in ----

  nlohmann::json Grant(const std::string& friendlyId, int amount = 1) {
    return Fn("TestGrant", {{"FriendlyId", friendlyId}, {"Amount", amount}});
  }
  // Writes the player's stored value directly, without going through any rule that would normally
  // change it.
  void SetKey(const std::string& key, const nlohmann::json& value) { Fn("TestSetKey", {{"Key", key}, {"Value", value}}); }
  nlohmann::json Key(const std::string& key) { return Fn("TestKey", key); }
  // Goes through LevellingPart and so uses the rules' own experience code instead of writing a
  // total with SetKey.
  void AddXp(long long xp) { Fn("TestXp", xp); }
  // Writes the whole list and does not add to it: PlayTutorials({7}) after PlayFirstTutorials
  // leaves only 7.
  void PlayTutorials(const std::vector<int>& ids) { SetKey(server::rules::keys::kTutorialsPlayed, ids); }
  void PlayFirstTutorials() { PlayTutorials({0, 1, 2, 3, 4, 5}); }

  // A fighter's kit, equipped: a projectile gun with its ammunition, a beam gun, webs, potions and a
  // shield. Instance IDs by friendly ID.
  std::map<std::string, int> Arm() {
    std::map<std::string, int> ids;
    // Guns and shield are granted one by one because their equipment slots need the instance ID
    // that each grant returns.
    for (const char* item : {"weapon_poisongun", "weapon_heatgun", "shield_basic"})
      ids[item] = Grant(item)["InstancesIds"][0].get<int>();
    Grant("ammo_small-bore", 50);
    Grant("weapon_web_normal", 5);
    Grant("item_large_potion", 2);
    const auto slot = [](const std::string& id, int instance) { return nlohmann::json{{"FriendlyId", id}, {"InstanceId", instance}}; };
    // Starting from the default set keeps every equipment group that is not assigned below in its
    // default state.
    nlohmann::json equipped = server::rules::DefaultEquippedItems();
    equipped["EquippedWeapons"]["EquippedItemData"] = nlohmann::json::array(
        {slot("weapon_poisongun", ids["weapon_poisongun"]), slot("weapon_heatgun", ids["weapon_heatgun"])});
    // Webs and potions are held as amounts, so their slots carry instance ID 0.
    equipped["EquippedItems"]["EquippedItemData"] =
        nlohmann::json::array({slot("weapon_web_normal", 0), slot("item_large_potion", 0)});
    equipped["EquippedShields"]["EquippedItemData"] = nlohmann::json::array({slot("shield_basic", ids["shield_basic"])});
    SetKey(server::rules::keys::kEquippedItems, equipped);
    return ids;
  }

  // ---- the client's requests ----

  game::OnMapUpdateResponse MapUpdate(const Place& at, const std::vector<std::string>& hubs, bool tryAttack = true) {
    // With tryAttack left at true and the probability at 1.0, the attack check is not left to
    // chance. Pass false for an update that should not ask for one.
    const game::MapUpdateInfo info(tryAttack, at.Coordinates(), hubs);
    return Decode<game::OnMapUpdateResponse>(Fn("OnMapUpdate", game::ToJson(info)), "OnMapUpdateResponse");
  }

  // The ID is derived from the same coordinates that are sent, so the two agree for any place. The
  // name is the same for every hub.
  nlohmann::json HubInfoOf(const Place& hub) {
    return game::ToJson(game::HubInfo("Tour Eiffel", hub.HubId(), hub.Coordinates(), game::HubType::Hub));
  }
  game::OnHubVisitedResponse Visit(const Place& hub) {
    return Decode<game::OnHubVisitedResponse>(Fn("OnHubVisited", HubInfoOf(hub)), "OnHubVisitedResponse");
  }

  // Without a hub, InvasionInfo is present but null. The equipment sent is always the default set,
  // even after Arm has stored another one for the player.
  static nlohmann::json SceneStartData(const std::optional<std::string>& invasionHub = std::nullopt) {
    nlohmann::json invasion = nullptr;
    if (invasionHub) invasion = {{"HubInvasionId", *invasionHub}, {"InvasionAliensRemain", 3}};
    return {{"InvasionInfo", invasion}, {"EquippedItems", server::rules::DefaultEquippedItems()}};
  }
  game::OnARSceneStartResponse SceneStart(const std::optional<std::string>& invasionHub = std::nullopt) {
    return Decode<game::OnARSceneStartResponse>(Fn("OnARSceneStart", SceneStartData(invasionHub)),
                                                "OnARSceneStartResponse");
  }
  // Returns the raw result, so a case can check a refusal as well as an answer. The time has a
  // +01:00 offset and therefore means midnight UTC.
  nlohmann::json FightStart() {
    return Fn("OnARFightStart", {{"StartHP", 100.0}, {"FightStartTime", "2027-01-01T01:00:00.0000000+01:00"}});
  }

  // An end report as the client writes it (fields first, then properties).
  static nlohmann::json Report(const game::AlienInstance& alien, int result, double health,
                               nlohmann::json usedResources = nlohmann::json::array(),
                               nlohmann::json usedInstances = nlohmann::json::array(),
                               const std::optional<std::string>& invasionHub = std::nullopt) {
    nlohmann::json invasion = nullptr;
    if (invasionHub) invasion = {{"HubInvasionId", *invasionHub}, {"InvasionAliensRemain", 3}};
    // Both damage totals and the end time are null in every report. What was spent goes in
    // PlayerStateRecord: stacks from UsedResource or Webs in usedResources, single items from
    // UsedInstance or Shots in usedInstances.
    return {{"TutorialFight", false},
            {"InvasionInfo", invasion},
            {"AlienFought", game::ToJson(alien)},
            {"FightResult", result},
            {"TotalDamageToAlien", nullptr},
            {"TotalDamageToPlayer", nullptr},
            {"FightEndTime", nullptr},
            {"PlayerStateRecord",
             {{"CurrentPlayerHealthRecord", health}, {"UsedResources", usedResources}, {"UsedItemInstance", usedInstances}}}};
  }
  // A stack is reported by amount and has no instance list, whereas UsedInstance passes false and
  // exactly one instance ID.
  static nlohmann::json UsedResource(const std::string& friendlyId, int amount) {
    return server::AnswerJson(protocol::ItemInfo(true, amount, friendlyId, "", std::nullopt));
  }
  // AmmoType follows from `ammo`: 0 when no ammunition is named, 1 otherwise.
  static nlohmann::json UsedInstance(const std::string& friendlyId, int instanceId, int weaponType, int usages,
                                     int chargeUsed = 0, double shieldTaken = 0.0, const std::string& ammo = "") {
    return {{"ItemInfo", server::AnswerJson(protocol::ItemInfo(false, 1, friendlyId, "", std::vector<int>{instanceId}))},
            {"WeaponType", weaponType},
            {"AmmoType", ammo.empty() ? 0 : 1},
            {"AmmoFriendlyID", ammo},
            {"Usages", usages},
            {"ChargeUsed", chargeUsed},
            {"ShieldDurabilityTaken", shieldTaken}};
  }
  // The gun shot `shots` times (a kill needs a weapon used).
  static nlohmann::json Shots(int gun, int shots) {
    // Shots(gun, 3) reports three usages with ammo_small-bore, no charge and no shield wear. `gun`
    // is the poison gun's instance ID, as returned by Arm.
    return nlohmann::json::array({UsedInstance("weapon_poisongun", gun, 1, shots, 0, 0.0, "ammo_small-bore")});
  }
  // Belongs in Report's usedResources argument, not in usedInstances.
  static nlohmann::json Webs(int webs) { return nlohmann::json::array({UsedResource("weapon_web_normal", webs)}); }

  // The alien the scene start chose.
  game::AlienInstance ChosenAlien(const std::optional<std::string>& invasionHub = std::nullopt) {
    // Starts a scene on each call. If the answer holds no alien, value() throws and ends the case,
    // since nothing after it could be meaningful.
    return SceneStart(invasionHub).NextAlienToFightWith.value();
  }
  game::OnARSceneEndResponse SceneEnd(const nlohmann::json& report) {
    return Decode<game::OnARSceneEndResponse>(Fn("OnARSceneEnd", report), "OnARSceneEndResponse");
  }

  // ---- what the player can see ----

  game::PlayerStats Stats() { return Decode<game::PlayerStats>(Key(server::rules::keys::kPlayerStats), "PlayerStats"); }
  // Reads the stored list and not a response, so it shows what was really saved.
  std::vector<game::AlienInstance> Bag() {
    return Decode<std::vector<game::AlienInstance>>(Key(server::rules::keys::kCaughtAliens), "CaughtAliens");
  }
  // Catalogue IDs are the friendly ID behind "cat-", so ammo_small-bore is looked up as
  // cat-ammo_small-bore. An item the player does not have counts as 0.
  int StackOf(const std::string& friendlyId) {
    const Reply inventory = Call("GetInventoryItems", nlohmann::json::object(), ticket);
    for (const auto& item : inventory.body["Items"])
      if (item["Id"] == "cat-" + friendlyId) return item["Amount"].get<int>();
    return 0;
  }
  // Read-only data and inventory: what a refused call must leave as it was.
  nlohmann::json Snapshot() {
    // Whole response bodies are kept, so comparing a snapshot from before a call with one from
    // after shows a change in either.
    return {{"ReadOnly", Call("GetUserReadOnlyData", nlohmann::json::object(), ticket).body},
            {"Inventory", Call("GetInventoryItems", nlohmann::json::object(), ticket).body}};
  }

  // The title data the service runs on.
  nlohmann::json TitleData(const std::string& key) { return ReadJsonFile(content.Path() + "/Backend/TitleData/" + key + ".json"); }
  // Replaces the whole file, so read it with TitleData, change the member and write it back.
  // Reopen then starts a service on the new content.
  void SetTitleData(const std::string& key, const nlohmann::json& value) {
    content.Write("Backend/TitleData/" + key + ".json", value.dump());
  }
  // A fresh service (and store) on the content as it is now, with Ann registered again.
  void Reopen() {
    // The clock is passed on, not reset, so time already advanced stays advanced in the new
    // service.
    server::ServiceOptions options = TestServiceOptions(clock, reports);
    options.contentDir = content.Path();
    options.sessionLifetime = std::chrono::hours(24 * 365);  // the cases step the clock by days
    Open(std::move(options));
    // The Test functions are registered on the service object, so each new service needs them
    // again before Grant, SetKey, Key or AddXp can work.
    RegisterStandIns();
    // Replaces the default ticket. A ticket the case copied earlier came from the previous
    // service.
    ticket = Register("ann@example.com");
  }
  // Gives 0 for an unknown alien.
  int AlienTier(const std::string& friendlyId) {
    const nlohmann::json data = TitleData("AlienData");
    for (const auto& alien : data["Aliens"])
      if (alien["FriendlyId"] == friendlyId) return alien["AlienTier"].get<int>();
    return 0;
  }
  // CatchXp(2) reads catch.Tier2 from the content, so expectations follow when the content is
  // retuned. A tier that is not listed throws instead of giving 0.
  int CatchXp(int tier) { return TitleData("AlienXPList")["catch"]["Tier" + std::to_string(tier)].get<int>(); }
  int KillXp(int tier) { return TitleData("AlienXPList")["kill"]["Tier" + std::to_string(tier)].get<int>(); }
  // CustomData is JSON text held in a string, hence the second parse. An item is matched by its
  // first alternate ID, and 0.0 is returned both for an unknown item and for a missing member.
  double CatalogNumber(const std::string& friendlyId, const char* member) {
    for (const auto& item : ReadJsonFile(content.Path() + "/Backend/Catalog.json"))
      if (item["AlternateIds"][0]["Value"] == friendlyId)
        return nlohmann::json::parse(item["CustomData"].get<std::string>()).value(member, 0.0);
    return 0.0;
  }
  int Invasions(const char* member) { return TitleData("InvasionsSetup")[member].get<int>(); }

  // ---- push messages heard in-process ----

  void Listen(const std::string& topic) {
    // The subscription belongs to the service open at this moment, so call Listen again after
    // Reopen. The handler captures the fixture and adds to its list.
    service->Push().Subscribe("ORBDEV", topic, [this](const server::PushMessage& message) {
      world_test::Received received{message.topic, {}};
      // Hub lists from every key containing "hubInfo" are pooled into one record, and text that
      // does not parse is skipped without failing the test.
      for (const auto& [key, text] : message.data)
        if (key.find("hubInfo") != std::string::npos)
          if (auto hubs = game::FromJsonText<std::vector<game::MapHubUpdateResult>>(text, "push"))
            received.hubs.insert(received.hubs.end(), hubs->begin(), hubs->end());
      // Taken only after parsing, so the lock covers just the append.
      std::lock_guard lock(_pushMutex);
      pushes.push_back(std::move(received));
    });
  }
  // Empties the list as it returns it, so each push is seen once. Calling it before an action
  // discards what arrived earlier.
  std::vector<world_test::Received> TakePushes() {
    std::lock_guard lock(_pushMutex);
    return std::exchange(pushes, {});
  }

  // Moves the clock that the service was opened with, so no real time passes.
  void Advance(std::chrono::seconds by) { clock->Advance(by); }

  // Holds the folder the service runs on, and is ready before the constructor's body copies into
  // it.
  TempContent content;
  std::string ticket;
  // Guarded by _pushMutex; read it through TakePushes.
  std::vector<world_test::Received> pushes;

 private:
  // A missing file leaves the text empty, and parsing that throws, so a wrong path stops the case.
  static nlohmann::json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
  }

  void CopyContent() {
    namespace fs = std::filesystem;
    // Files of the same name already in the temporary folder are replaced by the game's own.
    fs::copy(world_test::kGameContent + "/Backend", content.Path() + "/Backend", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Reads the copy just made, so it must follow the copying. Only the probability changes and
    // the other settings are written back as they were.
    nlohmann::json setup = TitleData("InvasionsSetup");
    setup["InvasionProbability"] = 1.0;
    SetTitleData("InvasionsSetup", setup);
  }

  void RegisterStandIns() {
    using server::CloudFunctionContext;
    auto& functions = service->CloudFunctions();
    // A grant that yields nothing answers with an empty object, so Fn still finds a
    // FunctionResult.
    functions.Register("TestGrant", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
      const auto& p = context.Parameter();
      const auto granted = server::rules::GrantItem(context, p["FriendlyId"].get<std::string>(), p["Amount"].get<int>());
      return granted ? server::AnswerJson(*granted) : nlohmann::json::object();
    }});
    functions.Register("TestSetKey", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
      server::rules::WriteKey(context.Player(), context.Parameter()["Key"].get<std::string>(), context.Parameter()["Value"]);
      return nlohmann::json::object();
    }});
    // AddExperience must run before WriteTo, which puts the outcome into the answer.
    functions.Register("TestXp", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
      server::rules::LevellingPart levelling(context);
      levelling.AddExperience(context.Parameter().get<long long>());
      nlohmann::json answer = nlohmann::json::object();
      levelling.WriteTo(answer);
      return answer;
    }});
    functions.Register("TestKey", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
      return server::rules::ReadKey(context.Player(), context.Parameter().get<std::string>());
    }});
  }

  std::mutex _pushMutex;
};

namespace world_test {

// A cloud function's refusal in the client's error shape.
inline ::testing::AssertionResult IsWorldRefusal(const nlohmann::json& result, int httpCode) {
  // The object test comes first because value() throws on any other JSON type. The code is looked
  // for in the result itself, since Fn expects the call to return 200 even for a refusal. An empty
  // errorMessage does not count as a refusal.
  const bool shaped = result.is_object() && result.value("httpCode", 0) == httpCode && result.contains("error") &&
                      result.contains("errorMessage") && result["errorMessage"].is_string() &&
                      !result["errorMessage"].get<std::string>().empty();
  if (shaped) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected a refusal with HTTP code " << httpCode << ", got " << result;
}
}  // namespace world_test

// A macro, so that a failure is reported at the line of the case that used it.
#define EXPECT_WORLD_REFUSED(result, httpCode) EXPECT_TRUE(world_test::IsWorldRefusal((result), (httpCode)))
