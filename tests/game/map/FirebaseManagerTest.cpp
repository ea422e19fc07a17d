// Push topics: the two first-in, first-out queues and the messages that carry hub states.
#include <gtest/gtest.h>

#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Manager/FirebaseManager.h"
#include "helpers/EngineTest.h"
#include "push/Messaging.h"

namespace {

// Records the requests in the order they reach the service; each is answered in a later frame.
class RecordingPushTransport final : public push::PushTransport {
 public:
  explicit RecordingPushTransport(std::vector<std::string>& requests) : _requests(requests) {}
  void RequestToken(const std::string&, Sink sink, TokenDone done) override {
    sink_ = std::move(sink);
    done("token-1", {});
  }
  void DeleteToken(const std::string&, Done done) override { done({}); }
  void Subscribe(const std::string&, const std::string& topic, Done done) override { Later("+" + topic, std::move(done)); }
  void Unsubscribe(const std::string&, const std::string& topic, Done done) override { Later("-" + topic, std::move(done)); }
  void Deliver(push::PushMessage message) { sink_(std::move(message)); }

 private:
  void Later(std::string request, Done done) {
    _requests.push_back(std::move(request));
    engine::Engine::Current().Post([done = std::move(done)] { done({}); });
  }
  std::vector<std::string>& _requests;
  Sink sink_;
};

class FirebaseManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    BootEmpty();
    auto transport = std::make_unique<RecordingPushTransport>(requests);
    wire = transport.get();
    push::Messaging::Connect(std::move(transport), [] { return std::string("ORBDEV"); });
    firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<game::FirebaseManager>();
    ASSERT_TRUE(engine->RunUntil([&] { return firebase->IsInitialized(); }, 1));
    game::MapEvents::OnHubServerUpdated().Connect([this](const std::vector<game::MapHubUpdateResult>& hubs) { raised.push_back(hubs); });
  }
  std::vector<std::string> requests;
  RecordingPushTransport* wire = nullptr;
  engine::Ref<game::FirebaseManager> firebase;
  std::vector<std::vector<game::MapHubUpdateResult>> raised;
};

TEST_F(FirebaseManagerTest, TopicsAreSentInOrderOneAtATimeWithoutDuplicates) {
  firebase->SubscribeToTopic("a");
  firebase->SubscribeToTopic("b");
  firebase->SubscribeToTopic("b");
  firebase->SubscribeToTopic("c");
  EXPECT_EQ(requests, (std::vector<std::string>{"+a"})) << "the next waits for the answer of the first";
  EXPECT_EQ(firebase->TopicsToSubscribe(), (std::vector<std::string>{"b", "c"}));
  Frames(10);
  EXPECT_EQ(requests, (std::vector<std::string>{"+a", "+b", "+c"}));
  EXPECT_TRUE(log.Contains("[FirebaseManager] Subscribed to 3 hub topics"));
}

TEST_F(FirebaseManagerTest, ASubscriptionCancelsAWaitingUnsubscriptionButNotTheOtherWayRound) {
  firebase->UnsubscribeTopic("x");  // sent at once
  firebase->UnsubscribeTopic("y");  // waits
  firebase->SubscribeToTopic("y");  // takes "y" out of the waiting unsubscriptions
  EXPECT_TRUE(firebase->TopicsToUnsubscribe().empty());
  firebase->SubscribeToTopic("z");  // waits behind "y"
  firebase->UnsubscribeTopic("z");  // queued as well; the subscription stays
  EXPECT_EQ(firebase->TopicsToSubscribe(), (std::vector<std::string>{"z"}));
  EXPECT_EQ(firebase->TopicsToUnsubscribe(), (std::vector<std::string>{"z"}));
  Frames(10);
  // Each queue in its own order, the two side by side: both of "z" are sent.
  EXPECT_EQ(requests, (std::vector<std::string>{"-x", "+y", "-z", "+z"}));
}

TEST_F(FirebaseManagerTest, EveryEntryWhoseKeyHoldsTheMarkerBecomesHubNews) {
  const std::string hubs = R"([{"HubId": "u24mfp67", "HubState": 1, "NextStateChange": "2027-01-01T00:10:00Z"}])";
  firebase->SubscribeToTopic("u24mfp67");
  Frames(3);
  wire->Deliver({"u24mfp67", {{"hubInfo", hubs}, {"other", "ignored"}}});
  wire->Deliver({"u24mfp67", {{"xhubInfo_2", hubs}}});
  wire->Deliver({"u24mfp67", {}});
  Frames(2);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0][0].HubId, "u24mfp67");
  EXPECT_EQ(raised[0][0].HubState, game::HubState::UnderAttack);
}

TEST_F(FirebaseManagerTest, AnUnreadableEntryStopsItsMessage) {
  firebase->SubscribeToTopic("u24mfp67");
  Frames(3);
  wire->Deliver({"u24mfp67", {{"a_hubInfo", "not json"}, {"b_hubInfo", "[]"}}});
  Frames(2);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(log.ContainsPart("[Json] Cannot read the hub states of a push message"));
}

TEST(FirebaseManagerSetUp, WithoutAPushClientItStaysUninitialised) {
  engine::Engine eng;
  engine::LogCapture log;
  engine::SceneManager::Register("Boot", [](engine::Scene&) {});
  eng.Boot("Boot");
  auto firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<game::FirebaseManager>();
  eng.RunFrames(10);
  EXPECT_FALSE(firebase->IsInitialized());
  EXPECT_TRUE(log.Contains("[FirebaseManager] Could not resolve all Firebase dependencies: 2"));
}

}  // namespace
