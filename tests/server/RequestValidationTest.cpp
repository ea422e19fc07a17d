// Bad input is refused with a clear error and changes nothing.
#include <string>
#include <ostream>
#include "server/ServiceTest.h"

namespace {

using nlohmann::json;

constexpr const char* kFitness = R"({"Weight":70,"Height":180})";

class RequestValidation : public ServiceTest {
 protected:
  void SetUp() override {
    ticket = Register("ann@example.com");
    ASSERT_EQ(Call("UpdateUserData", {{"Data", {{"PlayerFitnessInfo", kFitness}}}}, ticket).status, 200);
  }
  json StoredFitness() {
    return json::parse(Call("GetUserData", json::object(), ticket).body["Data"]["PlayerFitnessInfo"]["Value"].get<std::string>());
  }
  std::string ticket;
};

struct BadBody {
  const char* name;
  std::string body;
  const char* reason;
};
void PrintTo(const BadBody& c, std::ostream* out) { *out << c.name; }

class BadBodies : public RequestValidation, public ::testing::WithParamInterface<BadBody> {};

TEST_P(BadBodies, AreRefusedWithTheirReasonAndChangeNothing) {
  const auto& c = GetParam();
  const Reply reply = CallText("UpdateUserData", c.body, ticket);
  EXPECT_REFUSED(reply, 400, 1001);
  EXPECT_NE(reply.body["errorMessage"].get<std::string>().find(c.reason), std::string::npos) << reply.body;
  EXPECT_EQ(StoredFitness(), json::parse(kFitness));
}

std::string Fitness(const std::string& value) {
  return json{{"Data", {{"PlayerFitnessInfo", value}}}}.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadBodies,
    ::testing::Values(
        BadBody{"not_json", "{\"Data\": ", "not valid JSON"},
        BadBody{"not_an_object", "[1, 2]", "must be a JSON object"},
        BadBody{"oversized", "{\"Data\": {\"PlayerFitnessInfo\": \"" + std::string(300 * 1024, 'x') + "\"}}",
                "over the limit"},
        BadBody{"deeply_nested", std::string(200, '[') + std::string(200, ']'), "nested deeper"},
        BadBody{"unknown_member", R"({"Data": {"PlayerFitnessInfo": "{\"Weight\":80,\"Height\":180}"}, "KeysToRemove": []})",
                "\"KeysToRemove\" is not a member of the record"},
        BadBody{"data_of_wrong_type", R"({"Data": "PlayerFitnessInfo"})", "\"Data\""},
        BadBody{"value_not_text", R"({"Data": {"PlayerFitnessInfo": {"Weight": 80, "Height": 180}}})", "must be a text"},
        BadBody{"other_key", R"({"Data": {"PlayerStats": "{}"}})", "not writable"},
        BadBody{"weight_too_low", Fitness(R"({"Weight":39,"Height":180})"), "Weight"},
        BadBody{"height_too_high", Fitness(R"({"Weight":80,"Height":231})"), "Height"},
        BadBody{"weight_not_whole", Fitness(R"({"Weight":80.5,"Height":180})"), "Weight"},
        BadBody{"extra_member", Fitness(R"({"Weight":80,"Height":180,"Age":30})"), "object of"},
        BadBody{"value_not_json", Fitness("{Weight"), "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestValidation, TheFitnessInfoIsStoredInItsOwnForm) {
  ASSERT_EQ(Call("UpdateUserData", {{"Data", {{"PlayerFitnessInfo", R"({ "Height": 230, "Weight": 40 })"}}}}, ticket)
                .status,
            200);
  EXPECT_EQ(StoredFitness(), json::parse(R"({"Weight":40,"Height":230})"));
}

TEST_F(RequestValidation, WrongTypesOfOtherOperationsAreRefused) {
  EXPECT_REFUSED(Call("GetTitleData", {{"Keys", "AlienXPList"}}, ticket), 400, 1001);
  EXPECT_REFUSED(Call("LinkCustomID", {{"CustomId", "x"}, {"ForceLink", "yes"}}, ticket), 400, 1001);
  EXPECT_REFUSED(Call("SearchItems", {{"Count", "50"}}, ticket), 400, 1001);
  EXPECT_REFUSED(Call("LoginWithCustomID", {{"CustomId", std::string(200, 'x')}}), 400, 1001);
  EXPECT_REFUSED(Call("LoginWithCustomID", {{"CustomId", "x"}, {"TitleId", "ORBPROD"}}), 400, 1001)
      << "a TitleId in the body must be the title of the address";
  EXPECT_REFUSED(Call("RegisterPlayFabUser", {{"Email", "bob@example.com"}, {"Password", kGoodPassword},
                                              {"RequireBothUsernameAndEmail", true}}),
                 400, 1008);
  EXPECT_EQ(Call("GetAccountInfo", json::object(), ticket).status, 200);
}

TEST_F(RequestValidation, UnknownTitlesAndOperationsAreRefused) {
  EXPECT_REFUSED(Call("GetAccountInfo", json::object(), ticket, "ORBTEST"), 404, 1005);
  EXPECT_REFUSED(Call("DeleteEverything", json::object(), ticket), 404, 1008);
}

TEST_F(RequestValidation, AGamesLoginIsRefusedWhileNoGamesServiceKeyIsSet) {
  EXPECT_REFUSED(Call("LoginWithGoogleAccount", {{"ServerAuthCode", "x"}}), 401, 1003);
}

TEST_F(RequestValidation, AParseErrorNamesWhereTheTextBrokeButNotTheParsersInsides) {
  for (const std::string& body : {std::string("{\"Data\": "), std::string("{\"a\": \"\xC3\x28\"}"), std::string("[1,]")}) {
    const std::string message = CallText("UpdateUserData", body, ticket).body.value("errorMessage", "");
    EXPECT_NE(message.find("not valid JSON (at byte "), std::string::npos) << message;
    EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    EXPECT_EQ(message.find("parse_error"), std::string::npos) << message;
  }
}

TEST_F(RequestValidation, AnEmptyBodyReadsAsAnEmptyObject) {
  EXPECT_EQ(CallText("GetAccountInfo", "", ticket).status, 200);
}

}  // namespace
