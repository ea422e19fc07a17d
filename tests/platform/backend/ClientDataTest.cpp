// Title data, user data, profile, catalog and inventory pages through the client, in-process and
// over HTTP.
#include "BackendClientTest.h"

namespace {

using namespace backend;
using nlohmann::json;

class ClientData : public BothTransports {
 protected:
  void SetUp() override { playerId = RegisterAndLogIn("ann@example.com"); }

  template <class Result, class Request, class Method>
  Outcome<Result> Run(Method method, const Request& request) {
    Outcome<Result> outcome;
    (client.get()->*method)(request, outcome.OnSuccess(), outcome.OnError());
    EXPECT_TRUE(Await(outcome));
    return outcome;
  }

  std::string playerId;
};

TEST_P(ClientData, TitleDataAndUserDataRoundTrip) {
  const auto title = Run<GetTitleDataResult>(&Client::GetTitleData, GetTitleDataRequest{{"AlienXPList"}});
  ASSERT_TRUE(title.result);
  ASSERT_EQ(title.result->Data.size(), 1u);
  EXPECT_EQ(json::parse(title.result->Data.at("AlienXPList"))["LeftOnShelter"], 5);

  const auto empty = Run<GetUserDataResult>(&Client::GetUserData, GetUserDataRequest{playerId, {}});
  ASSERT_TRUE(empty.result);
  EXPECT_TRUE(empty.result->Data.empty());
  const auto update = Run<UpdateUserDataResult>(
      &Client::UpdateUserData, UpdateUserDataRequest{{{"PlayerFitnessInfo", R"({"Weight":72,"Height":181})"}}});
  EXPECT_TRUE(update.result);
  const auto stored = Run<GetUserDataResult>(&Client::GetUserData, GetUserDataRequest{});
  ASSERT_TRUE(stored.result);
  EXPECT_EQ(json::parse(stored.result->Data.at("PlayerFitnessInfo").Value), json({{"Weight", 72}, {"Height", 181}}));
  EXPECT_EQ(stored.result->Data.at("PlayerFitnessInfo").LastUpdated, "2027-01-01T00:00:00.0000000Z");

  const auto readOnly = Run<GetUserReadOnlyDataResult>(&Client::GetUserReadOnlyData, GetUserDataRequest{});
  ASSERT_TRUE(readOnly.result);
  EXPECT_EQ(json::parse(readOnly.result->Data.at("InventoryItemInstances").Value), json({{"Items", json::array()}}));

  const auto refused = Run<UpdateUserDataResult>(&Client::UpdateUserData,
                                                 UpdateUserDataRequest{{{"PlayerFitnessInfo", R"({"Weight":7})"}}});
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Error, ErrorCodes::InvalidArgument);
  EXPECT_EQ(refused.error->HttpCode, 400);
}

TEST_P(ClientData, TheDisplayNameIsTrimmedAndShownInTheProfile) {
  const auto before = Run<GetPlayerProfileResult>(&Client::GetPlayerProfile, GetPlayerProfileRequest{playerId});
  ASSERT_TRUE(before.result);
  EXPECT_FALSE(before.result->PlayerProfile.DisplayName);
  const auto set = Run<UpdateUserTitleDisplayNameResult>(&Client::UpdateUserTitleDisplayName,
                                                         UpdateUserTitleDisplayNameRequest{"  Nova  "});
  ASSERT_TRUE(set.result);
  EXPECT_EQ(set.result->DisplayName, "Nova");
  const auto after = Run<GetPlayerProfileResult>(&Client::GetPlayerProfile, GetPlayerProfileRequest{playerId});
  EXPECT_EQ(after.result->PlayerProfile.DisplayName, "Nova");
  const auto tooShort = Run<UpdateUserTitleDisplayNameResult>(&Client::UpdateUserTitleDisplayName,
                                                              UpdateUserTitleDisplayNameRequest{"Ann"});
  ASSERT_TRUE(tooShort.error);
  EXPECT_NE(tooShort.error->ErrorMessage.find("4 to 25"), std::string::npos) << tooShort.error->ErrorMessage;
}

TEST_P(ClientData, CatalogAndInventoryPagesChainByTheirTokens) {
  std::vector<CatalogItem> catalog;
  SearchItemsRequest page{2, ""};
  for (int guard = 0; guard < 5; ++guard) {
    const auto answer = Run<SearchItemsResponse>(&Client::SearchItems, page);
    ASSERT_TRUE(answer.result);
    catalog.insert(catalog.end(), answer.result->Items.begin(), answer.result->Items.end());
    if (answer.result->ContinuationToken.empty()) break;
    page.ContinuationToken = answer.result->ContinuationToken;
  }
  ASSERT_EQ(catalog.size(), 3u);
  EXPECT_EQ(catalog[0].Id, "cat-heatgun");
  EXPECT_EQ(catalog[0].ContentType, "Weapon");
  EXPECT_EQ(catalog[0].Tags, std::vector<std::string>{"Chargeable"});
  ASSERT_EQ(catalog[0].AlternateIds.size(), 1u);
  EXPECT_EQ(catalog[0].AlternateIds[0].Value, "weapon_heatgun");
  EXPECT_EQ(catalog[0].Title.at("NEUTRAL"), "Heat Gun");
  EXPECT_EQ(catalog[0].DisplayProperties.Value()["RechargeRate"], 2.5);
  EXPECT_EQ(catalog[2].Id, "cat-ammo-small");

  service->CloudFunctions().Register("Grant", {[](server::CloudFunctionContext& context) {
    context.Player().PutStack({.friendlyId = "ammo_small-bore", .amount = 40, .maxAmount = 99});
    context.Player().AddInstance({.friendlyId = "weapon_heatgun", .durability = 100.0});
    context.Player().AddInstance({.friendlyId = "weapon_heatgun", .durability = 50.0});
    return std::optional<json>(json::object());
  }});
  ASSERT_TRUE(Run<ExecuteFunctionResult>(&Client::ExecuteFunction, ExecuteFunctionRequest{"Grant"}).result);
  const auto first = Run<GetInventoryItemsResponse>(&Client::GetInventoryItems, GetInventoryItemsRequest{1, ""});
  ASSERT_TRUE(first.result);
  ASSERT_EQ(first.result->Items.size(), 1u);
  EXPECT_EQ(first.result->Items[0].Id, "cat-heatgun");
  EXPECT_EQ(first.result->Items[0].Amount, 2);
  const auto second = Run<GetInventoryItemsResponse>(&Client::GetInventoryItems,
                                                     GetInventoryItemsRequest{50, first.result->ContinuationToken});
  ASSERT_TRUE(second.result);
  ASSERT_EQ(second.result->Items.size(), 1u);
  EXPECT_EQ(second.result->Items[0].Id, "cat-ammo-small");
  EXPECT_EQ(second.result->Items[0].Amount, 40);
  EXPECT_TRUE(second.result->ContinuationToken.empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, ClientData, ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         KindName);

}  // namespace
