#pragma once
// The player rules against a service seeded with the game's own content. Every answer is read
// with the client's record types, as the game would read it. Test-only functions stand in for the
// world side where a case needs state only fights and hub visits make (damage, task progress, a
// recent hub visit).
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Aliens/EncounteredAlien.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Inventory/RemoveItemFromInventoryResponse.h"
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/Player/TaskResponses.h"
#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Core/Data/Player/UpdateFitnessDataResponse.h"
#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "Scripts/Core/Data/ServerResults/OnAfterLoginResponse.h"
#include "Scripts/Core/Data/ServerResults/OnSpecialRewardsGrantedResponse.h"
#include "Scripts/Core/Data/ServerResults/ServerResultBase.h"
#include "Scripts/Core/Data/ServerResults/ServerResultEquippedItems.h"
#include "Scripts/Core/Data/ServerResults/ServerResultLevelling.h"
#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/Levelling.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/Tasks.h"
#include "server/ServiceTest.h"

inline const std::string kContent = ORBITSNARE_CONTENT_DIR;

class PlayerRulesTest : public ServiceTest {
 protected:
  PlayerRulesTest() {
    Open(Options());
    ticket = Register("ann@example.com");
  }

  server::ServiceOptions Options() {
    server::ServiceOptions options = TestServiceOptions(clock, reports);
    options.contentDir = kContent;
    options.sessionLifetime = std::chrono::hours(24 * 365);  // scenarios run over weeks of game time
    return options;
  }

  void Open(server::ServiceOptions options) {
    ServiceTest::Open(std::move(options));
    RegisterStandIns();
  }

  // The function's result; the call itself must succeed.
  nlohmann::json Fn(const std::string& name, const nlohmann::json& parameter, const std::string& who = {}) {
    return FnText(name, parameter.dump(), who);
  }
  nlohmann::json FnText(const std::string& name, const std::string& parameterText, const std::string& who = {}) {
    const Reply reply = Call("ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", parameterText}},
                             who.empty() ? ticket : who);
    EXPECT_EQ(reply.status, 200) << name << ": " << reply.body;
    EXPECT_TRUE(reply.body.contains("FunctionResult")) << name << " answered nothing";
    return reply.body.value("FunctionResult", nlohmann::json());
  }

  // Read as the client reads it; a failure to read fails the test.
  template <class T>
  T Decode(const nlohmann::json& result, const std::string& what) {
    auto decoded = game::FromJson<T>(result, what);
    EXPECT_TRUE(decoded.has_value()) << what << " does not read as the client's record: " << result;
    return decoded.value_or(T{});
  }

  // The read-only data of the login answer, each value read as its client record by the caller.
  nlohmann::json Login(const std::string& version = "1.0.0") {
    const nlohmann::json answer = Fn("OnAfterLogin", version);
    const auto response = Decode<game::OnAfterLoginResponse>(answer, "OnAfterLoginResponse");
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, text] : response.ReadOnlyData.value_or(std::map<std::string, std::string>{}))
      data[key] = nlohmann::json::parse(text);
    return data;
  }

  // Everything the player can see of their account: read-only data and the inventory pages.
  nlohmann::json Snapshot() {
    return {{"ReadOnly", Call("GetUserReadOnlyData", nlohmann::json::object(), ticket).body},
            {"Inventory", Call("GetInventoryItems", nlohmann::json::object(), ticket).body}};
  }

  // The first-fight reward comes only with the combat tutorial's fight: one is started first.
  nlohmann::json FirstFightReward() {
    Fn("OnARSceneStart", {{"InvasionInfo", nullptr}, {"EquippedItems", server::rules::DefaultEquippedItems()}});
    Fn("OnARFightStart", {{"StartHP", 100.0}, {"FightStartTime", "2027-01-01T01:00:00.0000000+01:00"}});
    return Fn("GrantSpecialReward", "FirstFightReward");
  }

  void Hurt(double hp) { Fn("TestSetHp", hp); }
  void VisitHub() { Fn("TestHubVisit", "u4pruydq"); }
  void Catch(int tier, int units = 1) { Fn("TestProgress", {{"Tier", tier}, {"Units", units}}); }
  void FightStartedAtOffset(int minutesEastOfUtc) { Fn("TestUtcOffset", minutesEastOfUtc); }
  // Spends charge of the player's instance as a fight would.
  void SpendCharge(int instanceId, double points) {
    Fn("TestSpendCharge", {{"Instance", instanceId}, {"Points", points}});
  }

  std::string ticket;

 private:
  void RegisterStandIns() {
    using server::CloudFunctionContext;
    auto& functions = service->CloudFunctions();
    functions.Register("TestSetHp", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
                         server::rules::LevellingPart levelling(context);
                         levelling.SetCurrentHp(context.Parameter().get<double>());
                         nlohmann::json answer;
                         levelling.WriteTo(answer);
                         return answer;
                       }});
    functions.Register("TestHubVisit", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
                         server::rules::RecordHubVisit(context.Player(), context.Parameter().get<std::string>(),
                                                       context.Now());
                         return nlohmann::json::object();
                       }});
    functions.Register("TestProgress", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
                         server::rules::TaskProgress progress{server::rules::TaskEvent::AlienCaught,
                                                              context.Parameter()["Tier"].get<int>(),
                                                              context.Parameter()["Units"].get<int>()};
                         return nlohmann::json{{"Changed", server::rules::ProgressTasks(context.Player(), progress)}};
                       }});
    functions.Register("TestUtcOffset", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
                         server::rules::RecordUtcOffset(context.Player(),
                                                        std::chrono::minutes(context.Parameter().get<int>()));
                         return nlohmann::json::object();
                       }});
    functions.Register("TestSpendCharge", {[](CloudFunctionContext& context) -> std::optional<nlohmann::json> {
                         auto instance = *context.Player().Instance(context.Parameter()["Instance"].get<int>());
                         const auto item = server::rules::FindCatalogItem(context.Title(), instance.friendlyId);
                         server::rules::SpendCharge(instance, *item, context.Parameter()["Points"].get<double>(),
                                                    context.Now());
                         context.Player().UpdateInstance(instance);
                         return nlohmann::json::object();
                       }});
  }
};

// A cloud function's refusal in the client's error shape.
inline ::testing::AssertionResult IsRuleRefusal(const nlohmann::json& result, int httpCode, int code) {
  const bool shaped = result.is_object() && result.value("httpCode", 0) == httpCode &&
                      result.value("error", 0) == code && result.contains("errorMessage") &&
                      result["errorMessage"].is_string() && !result["errorMessage"].get<std::string>().empty();
  if (shaped) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected a refusal " << httpCode << "/" << code << ", got " << result;
}
#define EXPECT_RULE_REFUSED(result, httpCode, code) EXPECT_TRUE(IsRuleRefusal((result), (httpCode), (code)))
