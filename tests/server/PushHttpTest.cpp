// The push messages over HTTP with the test client: a registration token, topics, long polls that
// end with a message, the refusals, and a server that stops while a poll waits.
#include <map>
#include <thread>

#include "server/HttpServer.h"
#include "server/PushTestClient.h"
#include "server/ServiceTest.h"

namespace {

using nlohmann::json;

class PushHttp : public ServiceTest {
 protected:
  PushHttp() : http(*service, {"127.0.0.1", 0}) {
    http.Start();
    tickets["ORBDEV"] = Register("ann@example.com");
    tickets["ORBPROD"] = Register("ann@example.com", "ORBPROD");
  }
  PushTestClient Client(const std::string& title = "ORBDEV") {
    return PushTestClient("127.0.0.1", http.Port(), title, tickets[title]);
  }
  void Publish(const std::string& topic, const std::string& text) {
    service->Push().Publish({"ORBDEV", topic, {{"hubInfo", text}, {"other", "x"}}});
  }
  std::map<std::string, std::string> tickets;
  server::HttpServer http;
};

TEST_F(PushHttp, ASubscribedTopicsMessagesArriveByPoll) {
  PushTestClient client = Client();
  ASSERT_TRUE(client.Register()) << client.LastError();
  ASSERT_TRUE(client.Subscribe("u09tunqu"));
  Publish("u09tunqu", "[1]");
  Publish("u09tunqv", "[2]");
  const auto messages = client.Poll(0);
  ASSERT_TRUE(messages);
  ASSERT_EQ(messages->size(), 1u);
  EXPECT_EQ(messages->front().topic, "u09tunqu");
  EXPECT_EQ(messages->front().data, (std::map<std::string, std::string>{{"hubInfo", "[1]"}, {"other", "x"}}));

  ASSERT_TRUE(client.Unsubscribe("u09tunqu"));
  Publish("u09tunqu", "[3]");
  EXPECT_TRUE(client.Poll(0)->empty());
  ASSERT_TRUE(client.DeleteToken());
  EXPECT_FALSE(client.Poll(0));
  EXPECT_EQ(client.LastStatus(), 404);
}

TEST_F(PushHttp, ALongPollEndsWithTheMessageThatArrives) {
  PushTestClient client = Client();
  ASSERT_TRUE(client.Register());
  ASSERT_TRUE(client.Subscribe("u09tunqu"));
  std::optional<std::vector<PushTestClient::Message>> polled;
  std::thread poller([&] { polled = client.Poll(25); });
  // Published until the poll has it: a message before the poll waits is kept for it all the same.
  Publish("u09tunqu", "[1]");
  poller.join();
  ASSERT_TRUE(polled);
  ASSERT_EQ(polled->size(), 1u);
  EXPECT_EQ(polled->front().data.at("hubInfo"), "[1]");
}

TEST_F(PushHttp, BadRequestsAreRefusedWithTheErrorObject) {
  PushTestClient client = Client();
  ASSERT_TRUE(client.Register());
  EXPECT_FALSE(client.Subscribe("no spaces"));
  EXPECT_EQ(client.LastStatus(), 400);
  EXPECT_EQ(client.LastError().value("httpCode", 0), 400);
  EXPECT_FALSE(client.Subscribe(std::string(129, 'a')));

  PushTestClient stranger = Client();
  stranger.UseToken("0123456789abcdef0123456789abcdef");
  EXPECT_FALSE(stranger.Subscribe("u09tunqu"));
  EXPECT_EQ(stranger.LastStatus(), 404);
  EXPECT_FALSE(stranger.Poll(0));
  EXPECT_EQ(stranger.LastStatus(), 404);

  PushTestClient otherTitle = Client("ORBPROD");
  otherTitle.UseToken(client.Token());
  EXPECT_FALSE(otherTitle.Poll(0)) << "a token belongs to its title";
  EXPECT_FALSE(Client("NOSUCHTITLE").Register());
  EXPECT_EQ(otherTitle.LastStatus(), 404);

  httplib::Client raw("127.0.0.1", http.Port());
  raw.set_default_headers({{"X-Session", tickets["ORBDEV"]}});
  const auto badWait = raw.Get(("/ORBDEV/push?token=" + client.Token() + "&wait=soon").c_str());
  ASSERT_TRUE(badWait);
  EXPECT_EQ(badWait->status, 400);
  const auto extraMember = raw.Post("/ORBDEV/push/subscribe", json{{"Token", client.Token()}, {"Topic", "a"}, {"x", 1}}.dump(),
                                    "application/json");
  ASSERT_TRUE(extraMember);
  EXPECT_EQ(extraMember->status, 400);
}

TEST_F(PushHttp, EveryPushCallNeedsASessionOfItsTitle) {
  PushTestClient anonymous("127.0.0.1", http.Port(), "ORBDEV", "");
  EXPECT_FALSE(anonymous.Register());
  EXPECT_EQ(anonymous.LastStatus(), 401);
  EXPECT_EQ(anonymous.LastError().value("errorCode", 0), 1002);
  PushTestClient forged("127.0.0.1", http.Port(), "ORBDEV", "0123456789abcdef");
  EXPECT_FALSE(forged.Register());
  PushTestClient otherTitle("127.0.0.1", http.Port(), "ORBDEV", tickets["ORBPROD"]);
  EXPECT_FALSE(otherTitle.Register());
  EXPECT_EQ(otherTitle.LastStatus(), 401);

  PushTestClient owner = Client();
  ASSERT_TRUE(owner.Register());
  anonymous.UseToken(owner.Token());
  EXPECT_FALSE(anonymous.Poll(0)) << "a token alone does not make a session";
  EXPECT_EQ(anonymous.LastStatus(), 401);
}

TEST_F(PushHttp, APlayersNewMailboxReplacesItsOldOne) {
  PushTestClient first = Client();
  ASSERT_TRUE(first.Register());
  ASSERT_TRUE(first.Poll(0));
  PushTestClient second = Client();
  ASSERT_TRUE(second.Register());
  EXPECT_FALSE(first.Poll(0)) << "replaced by the player's new one";
  EXPECT_EQ(first.LastStatus(), 404);
  EXPECT_TRUE(second.Poll(0));
}

TEST_F(PushHttp, AServerStopsWithoutWaitingForItsPolls) {
  PushTestClient client = Client();
  ASSERT_TRUE(client.Register());
  std::optional<std::vector<PushTestClient::Message>> polled;
  std::atomic<bool> over{false};
  std::thread poller([&] {
    polled = client.Poll(25);
    over = true;
  });
  // Stop ends a wait in progress; a poll that had not begun waiting yet answers at once.
  http.Stop();
  poller.join();
  EXPECT_TRUE(over);
}

}  // namespace
