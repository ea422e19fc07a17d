// The push bus: in-process listeners by title and topic, mailboxes for polling clients with their
// limits, and the cloud functions' messages, which go out only for calls that committed.
#include "server/ApiError.h"
#include "server/PushBus.h"
#include "server/ServiceTest.h"

namespace {

using nlohmann::json;
using server::PushBus;
using server::PushMessage;

PushMessage Message(const std::string& topic, const std::string& text, const std::string& title = "ORBDEV") {
  return {title, topic, {{"hubInfo", text}}};
}

class Bus : public ::testing::Test {
 protected:
  ManualClock clock;
  PushBus bus{clock, server::PushBusLimits{.maxMailboxes = 2, .maxTopicsPerMailbox = 2, .maxQueued = 3,
                                           .idleLifetime = std::chrono::seconds(60)}};
};

TEST_F(Bus, ListenersHearOnlyTheirTitlesTopic) {
  std::vector<std::string> heard;
  const auto id = bus.Subscribe("ORBDEV", "u09tunqu", [&](const PushMessage& m) { heard.push_back(m.data.at("hubInfo")); });
  bus.Publish(Message("u09tunqu", "1"));
  bus.Publish(Message("u09tunqv", "other topic"));
  bus.Publish(Message("u09tunqu", "other title", "ORBPROD"));
  bus.Unsubscribe(id);
  bus.Publish(Message("u09tunqu", "after"));
  EXPECT_EQ(heard, std::vector<std::string>{"1"});
}

TEST_F(Bus, AListenerMayUnsubscribeWhileItHearsAMessage) {
  int heard = 0;
  PushBus::SubscriptionId id = 0;
  id = bus.Subscribe("ORBDEV", "u09tunqu", [&](const PushMessage&) {
    ++heard;
    bus.Unsubscribe(id);
  });
  bus.Publish(Message("u09tunqu", "1"));
  bus.Publish(Message("u09tunqu", "2"));
  EXPECT_EQ(heard, 1);
}

TEST_F(Bus, AMailboxCollectsItsTopicsKeepingTheNewestWithinItsLimit) {
  const auto token = bus.OpenMailbox("ORBDEV", 1);
  ASSERT_TRUE(token);
  EXPECT_EQ(bus.SubscribeMailbox(*token, "a"), PushBus::TopicChange::Done);
  EXPECT_EQ(bus.SubscribeMailbox(*token, "b"), PushBus::TopicChange::Done);
  EXPECT_EQ(bus.SubscribeMailbox(*token, "c"), PushBus::TopicChange::TooManyTopics);
  EXPECT_EQ(bus.SubscribeMailbox(*token, "a"), PushBus::TopicChange::Done) << "subscribed already";
  for (const char* text : {"1", "2", "3", "4"}) bus.Publish(Message("a", text));
  bus.Publish(Message("c", "not subscribed"));
  const auto messages = bus.Take("ORBDEV", *token);
  ASSERT_TRUE(messages);
  std::vector<std::string> texts;
  for (const auto& m : *messages) texts.push_back(m.data.at("hubInfo"));
  EXPECT_EQ(texts, (std::vector<std::string>{"2", "3", "4"})) << "the oldest dropped";
  EXPECT_TRUE(bus.Take("ORBDEV", *token)->empty()) << "taken";
  EXPECT_EQ(bus.UnsubscribeMailbox(*token, "a"), PushBus::TopicChange::Done);
  bus.Publish(Message("a", "5"));
  EXPECT_TRUE(bus.Take("ORBDEV", *token)->empty());
  EXPECT_FALSE(bus.Take("ORBPROD", *token)) << "a mailbox belongs to its title";
}

TEST_F(Bus, MailboxesAreLimitedAndIdleOnesAreClosed) {
  const auto first = bus.OpenMailbox("ORBDEV", 1);
  const auto second = bus.OpenMailbox("ORBDEV", 2);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_FALSE(bus.OpenMailbox("ORBDEV", 3)) << "at the limit";
  clock.Advance(std::chrono::seconds(30));
  bus.Take("ORBDEV", *second);
  clock.Advance(std::chrono::seconds(31));
  EXPECT_TRUE(bus.OpenMailbox("ORBDEV", 3)) << "the first, idle for 61 s, is closed";
  EXPECT_FALSE(bus.Take("ORBDEV", *first));
  EXPECT_TRUE(bus.Take("ORBDEV", *second));
  EXPECT_TRUE(bus.CloseMailbox(*second));
  EXPECT_EQ(bus.SubscribeMailbox(*second, "a"), PushBus::TopicChange::NoMailbox);
}

TEST_F(Bus, AnAccountsNewMailboxReplacesItsOldOne) {
  const auto first = *bus.OpenMailbox("ORBDEV", 7);
  bus.SubscribeMailbox(first, "a");
  int woken = 0;
  bus.Notify(first, [&] { ++woken; });
  const auto other = *bus.OpenMailbox("ORBDEV", 8);
  // However often one player registers, it holds one place: the bus's limit of two is not reached.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(bus.OpenMailbox("ORBDEV", 7)) << i;
  const auto last = *bus.OpenMailbox("ORBDEV", 7);
  EXPECT_EQ(woken, 1) << "the old mailbox's waiting poll ends";
  EXPECT_FALSE(bus.Take("ORBDEV", first));
  EXPECT_EQ(bus.SubscribeMailbox(first, "a"), PushBus::TopicChange::NoMailbox);
  EXPECT_TRUE(bus.Take("ORBDEV", last));
  EXPECT_TRUE(bus.Take("ORBDEV", other)) << "another player's mailbox stays";
  EXPECT_TRUE(bus.CloseMailbox(last));
  EXPECT_TRUE(bus.OpenMailbox("ORBDEV", 7)) << "closed, it gives its place back";
}

TEST_F(Bus, ANotifiedWakeComesWithTheMessageTheCloseOrWakeAll) {
  const auto token = *bus.OpenMailbox("ORBDEV", 1);
  bus.SubscribeMailbox(token, "a");
  int woken = 0;
  ASSERT_TRUE(bus.Notify(token, [&] { ++woken; }));
  bus.Publish(Message("b", "not subscribed"));
  EXPECT_EQ(woken, 0);
  bus.Publish(Message("a", "1"));
  bus.Publish(Message("a", "2"));
  EXPECT_EQ(woken, 1) << "once";
  ASSERT_TRUE(bus.Notify(token, [&] { ++woken; }));
  EXPECT_EQ(woken, 2) << "a message waits already";
  EXPECT_EQ(bus.Take("ORBDEV", token)->size(), 2u);
  bus.Notify(token, [&] { ++woken; });
  bus.WakeAll();
  EXPECT_EQ(woken, 3);
  bus.Notify(token, [&] { ++woken; });
  bus.CloseMailbox(token);
  EXPECT_EQ(woken, 4);
  EXPECT_FALSE(bus.Notify(token, [&] { ++woken; }));
}

class PushedCalls : public ServiceTest {
 protected:
  void SetUp() override {
    ticket = Register("ann@example.com");
    service->CloudFunctions().Register("Announce", {[](server::CloudFunctionContext& context) -> std::optional<json> {
      context.Publish("u09tunqu", {{"hubInfo", context.Parameter().dump()}});
      if (context.Parameter() == "fail") return json{{"httpCode", 400}, {"errorCode", 1001}, {"errorMessage", "no"}};
      if (context.Parameter() == "throw") throw server::InvalidArgument("no");
      return json::object();
    }});
  }
  Reply Announce(const std::string& what) {
    return Call("ExecuteFunction", {{"FunctionName", "Announce"}, {"FunctionParameter", json(what).dump()}}, ticket);
  }
  std::string ticket;
};

TEST_F(PushedCalls, OnlyACommittedCallsMessagesGoOut) {
  std::vector<std::string> heard;
  service->Push().Subscribe("ORBDEV", "u09tunqu", [&](const PushMessage& m) { heard.push_back(m.data.at("hubInfo")); });
  EXPECT_EQ(Announce("fail").status, 200);
  EXPECT_REFUSED(Announce("throw"), 400, 1001);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Announce("ok").status, 200);
  EXPECT_EQ(heard, std::vector<std::string>{"\"ok\""});
}

TEST_F(PushedCalls, AListenerRunsOnceTheStoreIsFreeAndMayCallTheService) {
  const std::string bob = Register("bob@example.com");
  int bobsStatus = 0;
  service->Push().Subscribe("ORBDEV", "u09tunqu", [&](const PushMessage&) {
    bobsStatus = service->Handle("ORBDEV", "GetTitleData", bob, "{}").status;
  });
  EXPECT_EQ(Announce("ok").status, 200);
  EXPECT_EQ(bobsStatus, 200);
}

}  // namespace
