#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "BackendFixture.h"
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "crashreport/CrashReport.h"
#include "server/CloudFunctions.h"

namespace {

using game::PlayFabMethodsWrapper;

class WrapperTest : public BackendTest {
 protected:
  // A logged-in session, so that cloud functions are allowed.
  void SetUp() override {
    BackendTest::SetUp();
    bool in = false;
    PlayFabMethodsWrapper::RegisterPlayFabUser({"pilot@example.invalid", "Str0ng!pass", false},
                                               [&](const backend::RegisterPlayFabUserResult&) { in = true; }, {});
    ASSERT_TRUE(Until([&] { return in; }));
  }
  void Answer(const std::string& name, std::optional<nlohmann::json> value) {
    service->CloudFunctions().Register(name, {[value, this](server::CloudFunctionContext& ctx) {
                                                lastParameter = ctx.Parameter();
                                                return value;
                                              }});
  }
  struct Outcome {
    std::optional<backend::ExecuteFunctionResult> success;
    std::optional<backend::BackendError> error;
    bool done() const { return success || error; }
  };
  template <class P>
  Outcome Run(const std::string& name, const P& parameter) {
    Outcome out;
    PlayFabMethodsWrapper::ExecuteAzureFunction(
        name, parameter, [&](const backend::ExecuteFunctionResult& r) { out.success = r; },
        [&](const backend::BackendError& e) { out.error = e; });
    EXPECT_TRUE(Until([&] { return out.done(); }));
    return out;
  }
  nlohmann::json lastParameter;
};

TEST_F(WrapperTest, AnAnswerHoldingHttpCodeIsAnErrorWithItsFields) {
  Answer("Fails", nlohmann::json{{"httpCode", 400}, {"error", 1000}, {"errorMessage", "no such hub"}});
  const Outcome out = Run("Fails", std::string("hub1"));
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->HttpCode, 400);
  EXPECT_EQ(out.error->Error, 1000);
  EXPECT_EQ(out.error->ErrorMessage, "no such hub");
  EXPECT_TRUE(log.Contains("[PlayFabMethodsWrapper] Error calling Fails"));
}

TEST_F(WrapperTest, OtherAnswersAreSuccessesWithTheirTextForm) {
  struct Case {
    std::optional<nlohmann::json> value;
    std::string text;
  };
  const Case cases[] = {
      {nlohmann::json{{"SaveTime", "2027-01-01T00:00:00.0000000Z"}}, R"({"SaveTime":"2027-01-01T00:00:00.0000000Z"})"},
      {nlohmann::json("a text"), "a text"},
      {nlohmann::json(42), "42"},
      {nlohmann::json::array({1, 2}), "[1,2]"},
      {std::nullopt, ""},
  };
  for (const Case& c : cases) {
    Answer("Echo", c.value);
    const Outcome out = Run("Echo", 0);
    ASSERT_TRUE(out.success) << c.text;
    EXPECT_EQ(PlayFabMethodsWrapper::ResultText(*out.success), c.text);
    EXPECT_EQ(crashreport::GetContext("Last API Call")->at("Response"), c.text);
  }
  EXPECT_TRUE(log.ContainsPart("CloudScript API returned null FunctionResult response:"));
}

TEST_F(WrapperTest, ParametersTravelAsJsonTextOfTheirValue) {
  Answer("Echo", nlohmann::json::object());
  Run("Echo", std::string("u4pruydq"));
  EXPECT_EQ(lastParameter, nlohmann::json("u4pruydq")) << "a text is sent as a JSON string";
  EXPECT_EQ(crashreport::GetContext("Last API Call")->at("Request"), "\"u4pruydq\"");
  Run("Echo", game::SceneLoader::Scenes::Map);
  EXPECT_EQ(lastParameter, nlohmann::json(2)) << "an enumeration is sent as its integer";
  Run("Echo", std::optional<int>{});
  EXPECT_TRUE(lastParameter.is_null());
}

TEST_F(WrapperTest, AFailedCallIsLoggedWithItsLabelAndReachesTheErrorCallback) {
  Outcome out = Run("NoSuchFunction", 0);
  ASSERT_TRUE(out.error);
  EXPECT_TRUE(log.ContainsPart("[PlayFabMethodsWrapper] NoSuchFunction had an error -> "));

  std::optional<backend::BackendError> loginError;
  PlayFabMethodsWrapper::LoginWithEmailAddress({"pilot@example.invalid", "wrong"}, {},
                                               [&](const backend::BackendError& e) { loginError = e; });
  ASSERT_TRUE(Until([&] { return loginError.has_value(); }));
  EXPECT_TRUE(log.ContainsPart("[PlayFabMethodsWrapper] LoginWithEmailAddress had an error -> "));

  // Without callbacks a failure completes silently, but for its log line.
  log.Clear();
  PlayFabMethodsWrapper::LoginWithEmailAddress({"pilot@example.invalid", "wrong"}, {}, {});
  ASSERT_TRUE(Until([&] { return log.ContainsPart("LoginWithEmailAddress had an error"); }));
}

TEST_F(WrapperTest, OnlyTheTwoTimeOutsAreReRunAndOnlyWhileAttemptsRemain) {
  struct Case {
    int code;
    int attempts;
    bool rerun;
  };
  const Case cases[] = {{1206, 2, true}, {1470, 2, true}, {1206, 3, false}, {1470, 3, false}, {1000, 1, false}};
  for (const Case& c : cases) {
    bool reran = false, failed = false;
    backend::BackendError error;
    error.Error = c.code;
    PlayFabMethodsWrapper::CheckForTimeout([&](const backend::BackendError&) { failed = true; }, error, c.attempts, 3,
                                           [&] { reran = true; });
    EXPECT_EQ(reran, c.rerun) << c.code << " after " << c.attempts;
    EXPECT_EQ(failed, !c.rerun) << c.code << " after " << c.attempts;
  }
}

TEST_F(WrapperTest, EveryItemRewardIsAnnouncedInOrderWithTheCallersLabel) {
  struct Result {
    std::optional<std::vector<game::InventoryItemReward>> ItemRewards;
  } result;
  game::ItemInfo shown;
  shown.Id.Value = "weapon_heatgun";
  result.ItemRewards = std::vector<game::InventoryItemReward>{game::InventoryItemReward({}, std::vector{shown}),
                                                              game::InventoryItemReward({}, std::nullopt)};
  std::vector<std::pair<std::size_t, game::RewardLabel>> heard;
  game::DataEvents::OnRewardedItemsObtained().Connect(
      [&](const std::vector<game::ItemInfo>& items, game::RewardLabel label) { heard.emplace_back(items.size(), label); });
  PlayFabMethodsWrapper::CheckForNewItems(result, game::RewardLabel::Invasion);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::make_pair(std::size_t{1}, game::RewardLabel::Invasion));
  EXPECT_EQ(heard[1], std::make_pair(std::size_t{0}, game::RewardLabel::Invasion));
}

}  // namespace
