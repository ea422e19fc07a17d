// The push client against the backend's push bus: in-process, and over HTTP with long polls that
// survive a dropped connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/All.h"
#include "push/EmbeddedPushTransport.h"
#include "push/HttpPushTransport.h"
#include "push/Messaging.h"
#include "server/HttpServer.h"
#include "server/Service.h"

namespace {

// Drives the push client against an in-process backend service, once through an embedded transport
// and once through a real local HTTP server, by way of one fixture run with a bool parameter. A
// further HTTP test takes the server away and brings it back on the same port. Tests start a call
// or publish a message and then run engine frames until the result shows or ten seconds pass. The
// messaging client is static and shared, so a test connects its transport first and disconnects it
// at the end.
constexpr const char* kTitle = "ORBDEV";

// A signed-up player's session: the push service over HTTP serves players only.
std::string SessionOf(server::Service& service) {
  // The HTTP transport needs a session ticket, so a real sign-up is made. A body without a ticket
  // does not throw here: value() falls back to its default, and a refused sign-up is not reported
  // at this point.
  const auto answer = service.Handle(kTitle, "RegisterPlayFabUser", "",
                                     R"({"Email": "pilot@example.invalid", "Password": "Str0ng!pass"})");
  return nlohmann::json::parse(answer.body).value("SessionTicket", "");
}

server::ServiceOptions QuickService() {
  server::ServiceOptions options;
  // The tests here sign up a player each time they run, so the password cost is paid once per
  // test.
  options.passwordCost = server::PasswordCost::Minimal;
  return options;
}

class PushClientTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The engine boots into a registered scene; its set-up is empty because only the frames matter
    // here.
    engine::SceneManager::Register("Boot", [](engine::Scene&) {});
    eng.Boot("Boot");
    service = std::make_shared<server::Service>(QuickService());
    session = SessionOf(*service);
    if (GetParam()) {
      // Port 0 lets the system pick a free port, so the real number is known only after Start()
      // and is read from Port() below. The server takes the service by reference, while the
      // embedded transport takes the shared pointer.
      http = std::make_unique<server::HttpServer>(*service, server::HttpServerOptions{"127.0.0.1", 0});
      http->Start();
      push::HttpPushOptions options;
      options.port = http->Port();
      options.pollWaitSeconds = 1;
      options.firstBackoff = std::chrono::milliseconds(20);
      push::Messaging::Connect(std::make_unique<push::HttpPushTransport>(options), [] { return std::string(kTitle); },
                               [this] { return session; });
    } else {
      push::Messaging::Connect(std::make_unique<push::EmbeddedPushTransport>(service), [] { return std::string(kTitle); });
    }
    // The list is filled without a lock and read by the test between frames, which holds only as
    // long as messages are delivered on the main thread.
    push::Messaging::MessageReceived().Connect([this](const push::MessageReceivedEventArgs& m) { received.push_back(m); });
  }
  void TearDown() override {
    // The client lets go of its transport while the server is still up; only then is the server
    // stopped. In the embedded run http is null.
    push::Messaging::Connect(nullptr, {});
    if (http) http->Stop();
  }

  // Frames until the task completes; over HTTP the answers come from other threads.
  template <class Task>
  bool Await(const std::shared_ptr<Task>& task) {
    return Until([&] { return task->IsCompleted(); });
  }
  // The condition is tested before the first frame, so one that already holds costs none, and once
  // more after the loop, so a result that came with the last frame still counts. The limit is ten
  // seconds of real time, not game time.
  bool Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      eng.Frame();
      std::this_thread::yield();
    }
    return done();
  }
  void Publish(const std::string& topic, const std::string& value) {
    service->Push().Publish({kTitle, topic, {{"hubInfo", value}}});
  }
  // What arrived so far: sender and value.
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (const auto& message : received) out.push_back(message.From + " " + message.Data.at("hubInfo"));
    return out;
  }
  // Counts from the start of the test and is never reset: a test waits for 1 after its first
  // marker and for 2 after its second.
  std::size_t MarkersHeard() const {
    return static_cast<std::size_t>(std::count_if(received.begin(), received.end(), [](const auto& m) { return m.Data.at("hubInfo") == "marker"; }));
  }

  engine::Engine eng;
  std::shared_ptr<server::Service> service;
  // Declared after the service it refers to, and therefore destroyed before it.
  std::unique_ptr<server::HttpServer> http;
  std::string session;
  std::vector<push::MessageReceivedEventArgs> received;
};

TEST_P(PushClientTest, MessagesOfSubscribedTopicsArriveOnTheMainThreadUntilUnsubscribed) {
  const auto check = push::Messaging::CheckAndFixDependenciesAsync();
  ASSERT_TRUE(Await(check));
  EXPECT_EQ(check->Result(), push::DependencyStatus::Available);
  std::string token;
  push::Messaging::TokenReceived().Connect([&](const push::TokenReceivedEventArgs& t) { token = t.Token; });
  const auto got = push::Messaging::GetTokenAsync();
  ASSERT_TRUE(Await(got));
  ASSERT_FALSE(got->IsFaulted()) << got->Error();
  // The token comes by two ways, the event and the task's result; the event must have fired by the
  // time the task is complete.
  EXPECT_EQ(token, got->Result());

  Publish("u24mfp67", "[]");  // before the subscription: nobody listens
  for (const char* topic : {"u24mfp67", "u24mark0"}) {
    const auto subscribed = push::Messaging::SubscribeAsync(topic);
    ASSERT_TRUE(Await(subscribed));
    ASSERT_FALSE(subscribed->IsFaulted()) << subscribed->Error();
  }
  // Messages of one mailbox arrive in the order they were published: once the marker that follows
  // them arrived, whatever else would have come has come.
  Publish("u24mfp67", "[1]");
  // Nobody subscribes to this topic, so its message must be missing from the list although the
  // marker after it arrives.
  Publish("u24other", "[2]");
  Publish("u24mark0", "marker");
  ASSERT_TRUE(Until([&] { return MarkersHeard() == 1; }));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"/topics/u24mfp67 [1]", "/topics/u24mark0 marker"}));

  const auto unsubscribed = push::Messaging::UnsubscribeAsync("u24mfp67");
  ASSERT_TRUE(Await(unsubscribed));
  Publish("u24mfp67", "[3]");
  Publish("u24mark0", "marker");
  ASSERT_TRUE(Until([&] { return MarkersHeard() == 2; }));
  // Two messages from the first half and the second marker make 3; a delivered "[3]" would make 4.
  EXPECT_EQ(Heard().size(), 3u) << "nothing came from the topic left";
}

// No token was asked for, so the call must still complete, and complete as faulted, instead of
// waiting for a token.
TEST_P(PushClientTest, NothingCanBeSubscribedWithoutAToken) {
  const auto subscribed = push::Messaging::SubscribeAsync("u24mfp67");
  ASSERT_TRUE(Await(subscribed));
  EXPECT_TRUE(subscribed->IsFaulted());
}

INSTANTIATE_TEST_SUITE_P(Transports, PushClientTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Http" : "Embedded"; });

TEST(HttpPushTransport, ADroppedConnectionLosesNoMessagePublishedAfterTheSubscription) {
  engine::Engine eng;
  engine::SceneManager::Register("Boot", [](engine::Scene&) {});
  eng.Boot("Boot");
  auto service = std::make_shared<server::Service>(QuickService());
  const std::string session = SessionOf(*service);
  auto http = std::make_unique<server::HttpServer>(*service, server::HttpServerOptions{"127.0.0.1", 0});
  http->Start();
  // Kept because the transport's port is set once: the second server must listen where the first
  // one did.
  const int port = http->Port();
  std::vector<std::string> notices;
  std::mutex noticesMutex;
  push::HttpPushOptions options;
  options.port = port;
  options.pollWaitSeconds = 1;
  options.firstBackoff = std::chrono::milliseconds(20);
  options.maxBackoff = std::chrono::milliseconds(200);
  options.notice = [&](const std::string& text) {
    // The notice may come from another thread than the test's, so writing and reading the list
    // share this mutex.
    std::lock_guard lock(noticesMutex);
    notices.push_back(text);
  };
  push::Messaging::Connect(std::make_unique<push::HttpPushTransport>(options), [] { return std::string(kTitle); },
                           [session] { return session; });
  std::vector<std::string> received;
  push::Messaging::MessageReceived().Connect([&](const push::MessageReceivedEventArgs& m) { received.push_back(m.Data.at("hubInfo")); });
  const auto pump = [&](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      eng.Frame();
      std::this_thread::yield();
    }
    return done();
  };
  const auto token = push::Messaging::GetTokenAsync();
  ASSERT_TRUE(pump([&] { return token->IsCompleted(); }));
  const auto subscribed = push::Messaging::SubscribeAsync("u24mfp67");
  ASSERT_TRUE(pump([&] { return subscribed->IsCompleted(); }));
  ASSERT_FALSE(subscribed->IsFaulted());

  http->Stop();  // the connection drops; the service keeps the mailbox
  service->Push().Publish({kTitle, "u24mfp67", {{"hubInfo", "while away"}}});
  // Waiting for a notice makes sure the client has met the lost connection before the server
  // returns; otherwise the restart could go by unnoticed and the test would prove nothing.
  ASSERT_TRUE(pump([&] {
    std::lock_guard lock(noticesMutex);
    return !notices.empty();
  }));
  http = std::make_unique<server::HttpServer>(*service, server::HttpServerOptions{"127.0.0.1", port});
  http->Start();
  ASSERT_TRUE(pump([&] { return !received.empty(); }));
  // The message was published while no server was listening, so it can only have come from the
  // mailbox the service kept.
  EXPECT_EQ(received, (std::vector<std::string>{"while away"}));
  push::Messaging::Connect(nullptr, {});
  http->Stop();
}

}  // namespace
