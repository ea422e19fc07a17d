// When and how answers reach the game: on the main thread in a later frame, after the simulated
// latency, and never as a crash when an answer is unreadable or a callback misbehaves.
#include <string>
#include <ostream>
#include "BackendClientTest.h"

namespace {

using namespace backend;
using nlohmann::json;

class ClientDelivery : public BackendClientTest {
 protected:
  ClientDelivery() { Connect(TransportKind::Embedded); }
};

TEST_F(ClientDelivery, AnAnswerNeverArrivesInsideTheCallOnlyInALaterFrame) {
  Outcome<GetTitleDataResult> answer;
  Outcome<LoginResult> failure;
  client->GetTitleData({}, answer.OnSuccess(), answer.OnError());
  client->LoginWithCustomID({"nobody"}, failure.OnSuccess(), failure.OnError());
  EXPECT_FALSE(answer.Done());
  EXPECT_FALSE(failure.Done()) << "errors wait for a frame too";
  engine->Frame();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(failure.Done());
}

TEST_F(ClientDelivery, ACallMadeInsideACallbackIsAnsweredInTheFrameAfter) {
  RegisterAndLogIn("ann@example.com");
  Outcome<GetTitleDataResult> inner;
  Outcome<GetTitleDataResult> outer;
  client->GetTitleData({}, [&](const GetTitleDataResult& r) {
    outer.OnSuccess()(r);
    client->GetTitleData({}, inner.OnSuccess(), inner.OnError());
  }, outer.OnError());
  engine->Frame();
  EXPECT_TRUE(outer.Done());
  EXPECT_FALSE(inner.Done());
  engine->Frame();
  EXPECT_TRUE(inner.Done());
}

TEST_F(ClientDelivery, TheSimulatedLatencyAndInjectedDelaysHoldAnswersBack) {
  Connect(TransportKind::Embedded, 0.5);
  Outcome<GetTitleDataResult> answer;
  client->GetTitleData({}, answer.OnSuccess(), answer.OnError());
  engine->RunFor(0.45);
  EXPECT_FALSE(answer.Done());
  engine->RunFor(0.1);
  EXPECT_TRUE(answer.Done());

  client->Faults().DelayNext("GetTitleData", 1.0);
  client->Faults().SetLatency(0.5);
  Outcome<GetTitleDataResult> delayed, later;
  client->GetTitleData({}, delayed.OnSuccess(), delayed.OnError());
  client->GetTitleData({}, later.OnSuccess(), later.OnError());
  engine->RunFor(1.05);
  EXPECT_TRUE(later.Done()) << "0.5 s of transport and 0.5 s for every call";
  EXPECT_FALSE(delayed.Done());
  engine->RunFor(1.0);
  EXPECT_TRUE(delayed.Done());
}

TEST_F(ClientDelivery, ALoginAnsweredAfterTheCredentialsWereForgottenIsNotKept) {
  Outcome<RegisterPlayFabUserResult> registered;
  client->RegisterPlayFabUser({"ann@example.com", kGoodPassword}, registered.OnSuccess(), registered.OnError());
  client->ForgetAllCredentials();
  ASSERT_TRUE(Await(registered));
  EXPECT_TRUE(registered.result) << "the caller still hears of the registration";
  EXPECT_FALSE(client->IsClientLoggedIn());
}

TEST_F(ClientDelivery, CallsWithoutCallbacksCompleteSilently) {
  client->GetTitleData({}, {}, {});
  client->LoginWithCustomID({"nobody"}, {}, {});
  client->Faults().FailNext("GetAccountInfo", 1470);
  client->GetAccountInfo({}, {}, {});
  engine->RunFrames(3);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(ClientDelivery, AThrowingCallbackIsLoggedAndLaterAnswersStillArrive) {
  RegisterAndLogIn("ann@example.com");
  client->GetTitleData({}, [](const GetTitleDataResult&) { throw std::runtime_error("boom"); }, {});
  Outcome<GetTitleDataResult> after;
  client->GetTitleData({}, after.OnSuccess(), after.OnError());
  engine->Frame();
  EXPECT_TRUE(log.Contains("[Backend] a callback of GetTitleData threw: boom"));
  EXPECT_TRUE(after.Done());
}

// A transport that answers whatever the test says.
class CannedTransport final : public Transport {
 public:
  explicit CannedTransport(WireAnswer answer) : _answer(std::move(answer)) {}
  void Send(WireRequest request, std::function<void(WireAnswer)> done) override {
    sent.push_back(request);
    done(_answer);
  }
  std::vector<WireRequest> sent;

 private:
  WireAnswer _answer;
};

struct Canned {
  const char* name;
  WireAnswer answer;
  int httpCode;
  int error;
  const char* message;
};
void PrintTo(const Canned& c, std::ostream* out) { *out << c.name; }

class UnreadableAnswers : public BackendClientTest, public ::testing::WithParamInterface<Canned> {};

TEST_P(UnreadableAnswers, BecomeErrorsThatSayWhy) {
  const auto& c = GetParam();
  client = std::make_unique<Client>(std::make_unique<CannedTransport>(c.answer));
  Outcome<LoginResult> outcome;
  client->LoginWithEmailAddress({"ann@example.com", kGoodPassword}, outcome.OnSuccess(), outcome.OnError());
  engine->Frame();
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->HttpCode, c.httpCode);
  EXPECT_EQ(outcome.error->Error, c.error);
  EXPECT_NE(outcome.error->ErrorMessage.find(c.message), std::string::npos) << outcome.error->ErrorMessage;
  EXPECT_FALSE(client->IsClientLoggedIn());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnreadableAnswers,
    ::testing::Values(
        Canned{"not_json", {200, "<html>", ""}, 200, ErrorCodes::Internal, "could not be read"},
        Canned{"missing_member", {200, R"({"PlayFabId": "A"})", ""}, 200, ErrorCodes::Internal, "SessionTicket"},
        Canned{"wrong_type", {200, R"({"PlayFabId": 5, "SessionTicket": "t"})", ""}, 200, ErrorCodes::Internal,
               "could not be read"},
        Canned{"error_without_body", {502, "Bad Gateway", ""}, 502, ErrorCodes::Internal, "HTTP 502"},
        Canned{"error_object", {409, R"({"httpCode": 409, "errorCode": 1004, "errorMessage": "taken"})", ""}, 409,
               1004, "taken"},
        Canned{"unreachable", {0, "", "Connection"}, 503, ErrorCodes::ServiceUnavailable, "could not be reached"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientDelivery, RequestsCarryTheTitleTheTicketAndOnlyTheMembersGiven) {
  auto canned = std::make_unique<CannedTransport>(WireAnswer{200, R"({"PlayFabId": "A", "SessionTicket": "T1"})", ""});
  auto* transport = canned.get();
  client = std::make_unique<Client>(std::move(canned));
  client->SetTitleId("ORBPROD");
  client->LoginWithAndroidDeviceID({"android-1", "ORBPROD", false}, {}, {});
  engine->Frame();
  client->ExecuteFunction({"OnAfterLogin", "\"1.4.2\"", true}, {}, {});
  client->GetUserData({}, {}, {});
  ASSERT_EQ(transport->sent.size(), 3u);
  EXPECT_EQ(transport->sent[0].titleId, "ORBPROD");
  EXPECT_EQ(transport->sent[0].sessionTicket, "");
  EXPECT_EQ(json::parse(transport->sent[0].body),
            json({{"AndroidDeviceId", "android-1"}, {"TitleId", "ORBPROD"}, {"CreateAccount", false}}));
  EXPECT_EQ(transport->sent[1].operation, "ExecuteFunction");
  EXPECT_EQ(transport->sent[1].sessionTicket, "T1");
  EXPECT_EQ(json::parse(transport->sent[1].body),
            json({{"FunctionName", "OnAfterLogin"}, {"FunctionParameter", "\"1.4.2\""}, {"GeneratePlayStreamEvent", true}}))
      << "the parameter travels as JSON text";
  EXPECT_EQ(json::parse(transport->sent[2].body), json::object());
}

}  // namespace
