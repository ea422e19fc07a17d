// Cloud functions through the client, and the faults tests inject on either transport.
#include "BackendClientTest.h"

namespace {

using namespace backend;
using nlohmann::json;

class ClientCloudFunctions : public BothTransports {
 protected:
  void SetUp() override {
    RegisterAndLogIn("ann@example.com");
    // Answers its parameter's "answer" member ("none": nothing) and counts its runs in the store.
    service->CloudFunctions().Register("Echo", {[this](server::CloudFunctionContext& context) -> std::optional<json> {
      ++runs;
      auto stack = context.Player().Stack("ammo_small-bore").value_or(server::StackRecord{.friendlyId = "ammo_small-bore", .maxAmount = 999});
      ++stack.amount;
      context.Player().PutStack(stack);
      const json& answer = context.Parameter()["answer"];
      if (answer == "none") return std::nullopt;
      return answer;
    }});
  }

  Outcome<ExecuteFunctionResult> Execute(const json& answer, const std::string& name = "Echo") {
    Outcome<ExecuteFunctionResult> outcome;
    client->ExecuteFunction({name, json{{"answer", answer}}.dump(), true}, outcome.OnSuccess(), outcome.OnError());
    EXPECT_TRUE(Await(outcome));
    return outcome;
  }

  // The function's committed runs, as the inventory shows them.
  int CommittedRuns() {
    Outcome<GetInventoryItemsResponse> inventory;
    client->GetInventoryItems({}, inventory.OnSuccess(), inventory.OnError());
    EXPECT_TRUE(Await(inventory));
    return inventory.result && !inventory.result->Items.empty() ? inventory.result->Items[0].Amount : 0;
  }

  std::atomic<int> runs{0};
};

TEST_P(ClientCloudFunctions, ResultsOfEveryShapeArriveAsJson) {
  const std::vector<json> answers = {json{{"Levels", json::array()}},
                                     json{{"httpCode", 400}, {"errorCode", 1000}, {"errorMessage", "bad"}},
                                     json("a text"), json(42), json::array({1, 2})};
  for (const json& answer : answers) {
    const auto outcome = Execute(answer);
    ASSERT_TRUE(outcome.result) << answer;
    EXPECT_EQ(outcome.result->FunctionName, "Echo");
    ASSERT_TRUE(outcome.result->FunctionResult) << answer;
    EXPECT_EQ(outcome.result->FunctionResult->Value(), answer);
  }
  const auto nothing = Execute("none");
  ASSERT_TRUE(nothing.result);
  EXPECT_FALSE(nothing.result->FunctionResult);
}

TEST_P(ClientCloudFunctions, AnUnknownFunctionIsAnError) {
  const auto outcome = Execute(json::object(), "NoSuchFunction");
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->Error, ErrorCodes::NotFound);
  EXPECT_EQ(outcome.error->HttpCode, 404);
}

struct TimeoutFault {
  int code;
  int times;
  FaultStage stage;
};

class ClientTimeouts : public ClientCloudFunctions {};

TEST_P(ClientTimeouts, ANamedCallTimesOutNTimesThenSucceeds) {
  for (const TimeoutFault fault : {TimeoutFault{1206, 2, FaultStage::BeforeService},
                                   TimeoutFault{1470, 3, FaultStage::AfterService}}) {
    const int runsBefore = runs;
    client->Faults().FailNext("Echo", fault.code, fault.times, fault.stage);
    for (int attempt = 0; attempt < fault.times; ++attempt) {
      const auto failed = Execute(json(attempt));
      ASSERT_TRUE(failed.error) << "attempt " << attempt;
      EXPECT_EQ(failed.error->Error, fault.code);
    }
    // Only the named call is hit; other calls pass meanwhile.
    const auto succeeded = Execute(json("ok"));
    ASSERT_TRUE(succeeded.result);
    EXPECT_EQ(succeeded.result->FunctionResult->Value(), "ok");
    const int ran = runs - runsBefore;
    EXPECT_EQ(ran, fault.stage == FaultStage::BeforeService ? 1 : fault.times + 1)
        << "before the service the call never runs; after it, it runs and commits";
  }
  EXPECT_EQ(CommittedRuns(), runs.load());
}

TEST_P(ClientTimeouts, OperationsCanBeFaultedByTheirName) {
  client->Faults().FailNext("GetTitleData", 1470);
  Outcome<GetTitleDataResult> failed, passed;
  client->GetTitleData({}, failed.OnSuccess(), failed.OnError());
  client->GetTitleData({}, passed.OnSuccess(), passed.OnError());
  ASSERT_TRUE(Await(failed) && Await(passed));
  ASSERT_TRUE(failed.error);
  EXPECT_EQ(failed.error->Error, 1470);
  EXPECT_TRUE(passed.result);
}

TEST_P(ClientTimeouts, ADroppedAnswerIsNeverDeliveredThoughTheCallRan) {
  client->Faults().DropNext("Echo");
  Outcome<ExecuteFunctionResult> dropped;
  client->ExecuteFunction({"Echo", R"({"answer": 1})"}, dropped.OnSuccess(), dropped.OnError());
  const auto next = Execute(json(2));
  ASSERT_TRUE(next.result);
  ASSERT_TRUE(AwaitUntil([&] { return runs == 2; }));
  engine->RunFrames(10);
  EXPECT_FALSE(dropped.Done());
}

INSTANTIATE_TEST_SUITE_P(Transports, ClientCloudFunctions,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http), KindName);
INSTANTIATE_TEST_SUITE_P(Transports, ClientTimeouts, ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         KindName);

}  // namespace
