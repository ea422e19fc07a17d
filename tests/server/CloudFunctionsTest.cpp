// The dispatch of cloud functions: answers of every shape, unknown names, development-only
// functions, failures and time-outs that leave nothing behind.
#include <string>
#include <ostream>
#include "server/ApiError.h"
#include "server/ServiceTest.h"

namespace {

using nlohmann::json;
using server::CloudFunctionContext;

// Registers small functions on a live service, calls them through ExecuteFunction and checks the
// answer as well as what the call left in the store. A test supplies the function body, Run sends
// it as the fixture's player, and the reply comes back as HTTP status plus JSON. Tests about
// commits use RegisterWriter, whose function writes before it ends, then ask WriterLeftTraces
// through ordinary read calls. Time limits and save times follow the test clock, which moves only
// when a test moves it, so a time-out needs no real waiting.
class CloudFunctions : public ServiceTest {
 protected:
  void SetUp() override { ticket = Register("ann@example.com"); }

  // Declaring this overload hides the base class's Register, which signs a player up; the using
  // declaration below brings that one back. A call with one string can only mean the player's,
  // since this one needs a function too.
  void Register(const std::string& name, server::CloudFunction run,
                std::chrono::milliseconds limit = std::chrono::milliseconds(10'000), bool developmentOnly = false) {
    service->CloudFunctions().Register(name, {std::move(run), limit, developmentOnly});
  }
  using ServiceTest::Register;

  // The parameter is dumped to text first, so it travels as a string holding JSON: json("1.4.2")
  // is sent with its own quotes inside the string. Without a parameter the field is left out
  // altogether, which differs from sending a JSON null. An empty session stands for the fixture's
  // player.
  Reply Run(const std::string& name, const std::optional<json>& parameter = std::nullopt,
            const std::string& title = "ORBDEV", const std::string& session = {}) {
    json request = {{"FunctionName", name}, {"GeneratePlayStreamEvent", true}};
    if (parameter) request["FunctionParameter"] = parameter->dump();
    return Call("ExecuteFunction", request, session.empty() ? ticket : session, title);
  }

  // A function that writes a stack and a read-only key before it ends as `ending` says.
  void RegisterWriter(const std::string& name, std::function<std::optional<json>()> ending,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(10'000)) {
    // `ending` is captured by copy because the registered function runs long after RegisterWriter
    // has returned. Both writes come before it, so there is something to undo however it ends.
    Register(name, [ending](CloudFunctionContext& context) {
      context.Player().PutStack({.friendlyId = "item_large_potion", .amount = 5, .maxAmount = 10});
      context.Player().SetReadOnlyData("PlayerStats", json{{"Level", 9}});
      return ending();
    }, limit);
  }

  // True if either write is visible, so a false answer proves that both are gone, while a true one
  // proves only that at least one was kept.
  bool WriterLeftTraces() {
    const json data = Call("GetUserReadOnlyData", json::object(), ticket).body["Data"];
    return data.contains("PlayerStats") ||
           !Call("GetInventoryItems", json::object(), ticket).body["Items"].empty();
  }

  std::string ticket;
};

struct Shape {
  const char* name;
  std::optional<json> result;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// object's raw bytes.
void PrintTo(const Shape& c, std::ostream* out) { *out << c.name; }

class AnswerShapes : public CloudFunctions, public ::testing::WithParamInterface<Shape> {};

TEST_P(AnswerShapes, TheResultTravelsAsItIs) {
  const auto& c = GetParam();
  Register("Echo", [result = c.result](CloudFunctionContext&) { return result; });
  const Reply reply = Run("Echo");
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(reply.body["FunctionName"], "Echo");
  // A function without a result must leave the key out; a null under FunctionResult would fail
  // here.
  if (c.result) EXPECT_EQ(reply.body["FunctionResult"], *c.result);
  else EXPECT_FALSE(reply.body.contains("FunctionResult")) << reply.body;
}

// The http_code_object case looks like an error but is still answered with status 200 and handed
// over unchanged as the result. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, AnswerShapes,
    ::testing::Values(Shape{"object", json{{"SaveTime", "2027-01-01T00:00:00.0000000Z"}, {"Levels", json::array()}}},
                      Shape{"http_code_object", json{{"httpCode", 400}, {"errorCode", 1000}, {"errorMessage", "no"}}},
                      Shape{"list", json::array({1, 2})}, Shape{"text", json("1.4.2")}, Shape{"number", json(42)},
                      Shape{"nothing", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudFunctions, TheParameterArrivesDecodedWithTheSessionsPlayer) {
  json seen;
  std::string player;
  Register("Look", [&](CloudFunctionContext& context) {
    seen = context.Parameter();
    player = context.PlayerId();
    return std::optional<json>(json::object());
  });
  ASSERT_EQ(Run("Look", json{{"HubId", "u4pruydq"}, {"Missing", nullptr}, {"Kind", 2}}).status, 200);
  EXPECT_EQ(seen, json({{"HubId", "u4pruydq"}, {"Missing", nullptr}, {"Kind", 2}}));
  EXPECT_EQ(player, PlayerId(ticket));
  ASSERT_EQ(Run("Look", json("1.4.2")).status, 200);
  EXPECT_EQ(seen, json("1.4.2")) << "a text parameter is a JSON string literal";
  ASSERT_EQ(Run("Look").status, 200);
  // A call without the field reaches the function as a JSON null, not as the parameter of the run
  // before.
  EXPECT_TRUE(seen.is_null());

  const Reply broken = Call("ExecuteFunction", {{"FunctionName", "Look"}, {"FunctionParameter", "{\"HubId\": "}}, ticket);
  EXPECT_REFUSED(broken, 400, 1001);
  EXPECT_NE(broken.body["errorMessage"].get<std::string>().find("FunctionParameter"), std::string::npos);
  EXPECT_REFUSED(Call("ExecuteFunction", {{"FunctionName", "Look"}, {"FunctionParameter", json::object()}}, ticket), 400,
                 1001)
      << "the parameter travels as JSON text";
}

TEST_F(CloudFunctions, AnUnknownNameIsAnErrorAnswer) {
  const Reply reply = Run("NoSuchFunction");
  EXPECT_REFUSED(reply, 404, 1005);
  EXPECT_NE(reply.body["errorMessage"].get<std::string>().find("NoSuchFunction"), std::string::npos);
}

TEST_F(CloudFunctions, ASuccessCommitsItsWrites) {
  RegisterWriter("Write", [] { return std::optional<json>(json::object()); });
  ASSERT_EQ(Run("Write").status, 200);
  EXPECT_TRUE(WriterLeftTraces());
}

TEST_F(CloudFunctions, ARunPastTheTimeLimitAnswers1470AndCommitsNothing) {
  auto clock = this->clock;
  RegisterWriter("Slow", [clock] {
    // One millisecond past the limit of 250. The function itself ends normally, so the refusal
    // comes from the time it took, not from a failure inside it.
    clock->Advance(std::chrono::milliseconds(251));
    return std::optional<json>(json::object());
  }, std::chrono::milliseconds(250));
  const Reply reply = Run("Slow");
  EXPECT_REFUSED(reply, 504, 1470);
  EXPECT_FALSE(WriterLeftTraces());
}

TEST_F(CloudFunctions, ARunPastTheTimeLimitIsStoppedAtItsNextStatement) {
  auto clock = this->clock;
  int writes = 0;
  // The first write is made in time and must be undone; the clock then passes the limit, so a
  // later PutStack has to throw to end the loop. `writes` grows only after a PutStack returns, so
  // it counts those let through. The loop's bound merely lets a failing test finish.
  Register("Endless", [clock, &writes](CloudFunctionContext& context) -> std::optional<json> {
    context.Player().PutStack({.friendlyId = "item_large_potion", .amount = 5, .maxAmount = 10});
    clock->Advance(std::chrono::milliseconds(251));
    // Nothing here ends by itself: only the store, refusing the work of a run past its limit.
    for (int amount = 1; amount < 100'000'000; ++amount, ++writes)
      context.Player().PutStack({.friendlyId = "item_large_potion", .amount = amount % 9 + 1, .maxAmount = 10});
    return json::object();
  }, std::chrono::milliseconds(250));
  EXPECT_REFUSED(Run("Endless"), 504, 1470);
  EXPECT_LT(writes, 100) << "stopped within a few statements";
  EXPECT_FALSE(WriterLeftTraces());
  EXPECT_EQ(Run("Endless").status, 504) << "the store is usable again";
}

// The limit is inclusive: 250 ms used of 250 still commits, where 251 is refused.
TEST_F(CloudFunctions, ARunJustWithinTheLimitCommits) {
  auto clock = this->clock;
  RegisterWriter("JustInTime", [clock] {
    clock->Advance(std::chrono::milliseconds(250));
    return std::optional<json>(json::object());
  }, std::chrono::milliseconds(250));
  EXPECT_EQ(Run("JustInTime").status, 200);
  EXPECT_TRUE(WriterLeftTraces());
}

// Three ways to fail: an ApiError keeps its own status and code, a returned object with an
// httpCode reaches the caller as the result yet loses its writes, and another exception becomes a
// general 500. The writers share one stack and one key, so the single check at the end covers the
// three runs.
TEST_F(CloudFunctions, FailuresCommitNothing) {
  RegisterWriter("Refuses", []() -> std::optional<json> {
    throw server::ApiError(409, server::ErrorCode::NotAllowed, "not now");
  });
  RegisterWriter("AnswersAnError", [] {
    return std::optional<json>(json{{"httpCode", 400}, {"errorCode", 1001}, {"errorMessage", "bad hub"}});
  });
  RegisterWriter("Breaks", []() -> std::optional<json> { throw std::runtime_error("division by zero"); });

  EXPECT_REFUSED(Run("Refuses"), 409, 1006);
  EXPECT_EQ(Run("AnswersAnError").body["FunctionResult"]["errorMessage"], "bad hub");
  const Reply broken = Run("Breaks");
  EXPECT_REFUSED(broken, 500, 1000);
  EXPECT_EQ(broken.body["errorMessage"].get<std::string>().find("division"), std::string::npos)
      << "internals stay in the service's report";
  EXPECT_TRUE(reports->Contains("division by zero"));
  EXPECT_FALSE(WriterLeftTraces());
}

// The same function is called on both titles, so the 403 depends on the title alone; bob needs a
// session of his own on ORBPROD.
TEST_F(CloudFunctions, DevelopmentOnlyFunctionsAreRefusedOnTheProductionTitle) {
  Register("LevellingTESTFUNCTION", [](CloudFunctionContext& context) {
    return std::optional<json>(json{{"title", context.TitleId()}, {"development", context.IsDevelopmentTitle()}});
  }, std::chrono::milliseconds(10'000), true);
  const std::string prod = ServiceTest::Register("bob@example.com", "ORBPROD");
  EXPECT_REFUSED(Run("LevellingTESTFUNCTION", std::nullopt, "ORBPROD", prod), 403, 1006);
  EXPECT_EQ(Run("LevellingTESTFUNCTION").body["FunctionResult"], json({{"title", "ORBDEV"}, {"development", true}}));
}

TEST_F(CloudFunctions, FunctionsReadTheTitlesContent) {
  Register("Content", [](CloudFunctionContext& context) {
    return std::optional<json>(json{{"xp", context.Title().Data("AlienXPList")->at("kill").at("Tier2")},
                                    {"missing", context.Title().Data("NoSuchKey") != nullptr},
                                    {"heal", context.Title().CatalogItem("item_large_potion").value_or(json())
                                                 ["DisplayProperties"]["HealAmount"]}});
  });
  EXPECT_EQ(Run("Content").body["FunctionResult"], json({{"xp", 20}, {"missing", false}, {"heal", 50}}));
}

TEST_F(CloudFunctions, SaveTimesIncreaseStrictlyAcrossPlayersWhateverTheWallClockDoes) {
  Register("Save", [](CloudFunctionContext& context) {
    return std::optional<json>(json{{"SaveTime", context.NextSaveTime()}, {"Again", context.NextSaveTime()}});
  });
  const std::string bob = ServiceTest::Register("bob@example.com");
  std::vector<std::string> times;
  const auto save = [&](const std::string& session) {
    const json result = Run("Save", std::nullopt, "ORBDEV", session).body["FunctionResult"];
    times.push_back(result["SaveTime"]);
    times.push_back(result["Again"]);
  };
  save(ticket);
  save(bob);  // the wall clock stood still
  // The wall clock now reads 23:00 of the day before, so the next times must continue from the
  // last one given: .004 and .005 after bob's .003.
  clock->Set(clock->UtcNow() - std::chrono::hours(1));
  save(ticket);  // it stepped back
  // From 23:00 to 01:00, ahead of the last time given, so the wall clock is used again without an
  // added millisecond.
  clock->Set(clock->UtcNow() + std::chrono::hours(2));
  save(bob);

  EXPECT_EQ(times[0], "2027-01-01T00:00:00.0000000Z");
  EXPECT_EQ(times[1], "2027-01-01T00:00:00.0010000Z");
  EXPECT_EQ(times[2], "2027-01-01T00:00:00.0020000Z");
  EXPECT_EQ(times[5], "2027-01-01T00:00:00.0050000Z");
  EXPECT_EQ(times[6], "2027-01-01T01:00:00.0000000Z");
  // Comparing as text matches the order in time because the format has a fixed width, largest unit
  // first.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1], times[i]) << i;
}

}  // namespace
