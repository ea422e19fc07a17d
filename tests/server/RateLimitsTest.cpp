// Rate limits without lockout: password guessing, account creation and plain call floods are
// refused with 429 and a retry time, per client address and per account, while other players (and
// the account's owner) go on.
#include <atomic>
#include <thread>
#include <vector>

#include "server/HttpServer.h"
#include "server/RawHttp.h"
#include "server/ServiceTest.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class RateLimits : public ServiceTest {
 protected:
  RateLimits() {
    auto options = TestServiceOptions(clock, reports);
    options.rateLimits = {};  // the service's own limits
    Open(options);
  }
  Reply From(const std::string& address, const std::string& operation, const json& body, const std::string& ticket = {}) {
    const auto answer = service->Handle("ORBDEV", operation, ticket, body.dump(), address);
    Reply reply{answer.status, json::parse(answer.body)};
    if (answer.status == 429) EXPECT_GT(answer.retryAfterSeconds, 0);
    return reply;
  }
  static json Login(const std::string& email, const std::string& password) {
    return {{"Email", email}, {"Password", password}};
  }
};

TEST_F(RateLimits, AGuesserIsStoppedWhileTheOwnerStillLogsInFromElsewhere) {
  Register("ann@example.com");
  int refused = 0;
  for (int i = 0; i < 40; ++i) {
    const Reply reply = From("10.0.0.66", "LoginWithEmailAddress", Login("ann@example.com", "Guess#" + std::to_string(i)));
    if (reply.status == 429) ++refused;
    else EXPECT_REFUSED(reply, 401, 1003);
  }
  EXPECT_EQ(refused, 30) << "ten guesses, then the address waits";
  EXPECT_EQ(From("10.0.0.7", "LoginWithEmailAddress", Login("ann@example.com", kGoodPassword)).status, 200);
  // Later the address may guess again, one at a time.
  clock->Advance(10s);
  EXPECT_REFUSED(From("10.0.0.66", "LoginWithEmailAddress", Login("ann@example.com", "Guess#x")), 401, 1003);
  EXPECT_REFUSED(From("10.0.0.66", "LoginWithEmailAddress", Login("ann@example.com", "Guess#y")), 429, 1199);
}

TEST_F(RateLimits, AnEmailGuessedFromManyAddressesIsTriedOnlyFromCleanOnesAndAnUnknownEmailAlike) {
  Register("ann@example.com");
  for (const char* email : {"ann@example.com", "nobody@example.com"}) {
    const std::string prefix = email[0] == 'a' ? "10.1." : "10.2.";
    for (int i = 0; i < 20; ++i)
      EXPECT_REFUSED(From(prefix + "0." + std::to_string(i), "LoginWithEmailAddress", Login(email, "Guess#1")), 401, 1003);
    // The e-mail has had its failures: an address that failed is refused now, whichever it is...
    EXPECT_REFUSED(From(prefix + "0.3", "LoginWithEmailAddress", Login(email, "Guess#2")), 429, 1199) << email;
    // ...and one that never did has one try, the same whether the account exists or not.
    EXPECT_REFUSED(From(prefix + "1.1", "LoginWithEmailAddress", Login(email, "Guess#3")), 401, 1003) << email;
    EXPECT_REFUSED(From(prefix + "1.1", "LoginWithEmailAddress", Login(email, "Guess#4")), 429, 1199) << email;
  }
}

TEST_F(RateLimits, TheOwnerLogsInThroughoutAGuessingLoop) {
  Register("ann@example.com");
  int ownerRefused = 0;
  for (int round = 0; round < 15; ++round) {
    for (const char* guesser : {"10.0.0.66", "10.0.0.67", "10.0.0.68"})
      From(guesser, "LoginWithEmailAddress", Login("ann@example.com", "Guess#" + std::to_string(round)));
    if (From("10.0.0.7", "LoginWithEmailAddress", Login("ann@example.com", kGoodPassword)).status != 200) ++ownerRefused;
    clock->Advance(1s);
  }
  EXPECT_EQ(ownerRefused, 0) << "45 guesses spent the account's 20 failures, not its owner's logins";
  // The guessers' addresses stay limited, even with the right password.
  EXPECT_REFUSED(From("10.0.0.66", "LoginWithEmailAddress", Login("ann@example.com", kGoodPassword)), 429, 1199);
}

TEST_F(RateLimits, GuessesSentAtOnceAreChargedBeforeTheirHash) {
  auto options = TestServiceOptions(clock, reports);
  options.rateLimits = {};
  options.rateLimits.passwordHashWait = std::chrono::minutes(10);  // every guess waits for its hash
  Open(options);
  Register("ann@example.com");
  std::atomic<int> checked{0};
  std::atomic<int> limited{0};
  std::vector<std::thread> guessers;
  for (int i = 0; i < 40; ++i)
    guessers.emplace_back([&, i] {
      const int status = From("10.0.0.66", "LoginWithEmailAddress", Login("ann@example.com", "Guess#" + std::to_string(i))).status;
      ++(status == 429 ? limited : checked);
    });
  for (auto& guesser : guessers) guesser.join();
  EXPECT_EQ(checked, 10) << "the address's ten failures, however many guesses came at once";
  EXPECT_EQ(limited, 30);
}

TEST_F(RateLimits, AnAddressCreatesABoundedNumberOfAccounts) {
  int created = 0;
  for (int i = 0; i < 25; ++i)
    if (From("10.0.0.9", "LoginWithCustomID", {{"CustomId", "device" + std::to_string(i)}, {"CreateAccount", true}}).status == 200)
      ++created;
  EXPECT_EQ(created, 20);
  EXPECT_REFUSED(From("10.0.0.9", "RegisterPlayFabUser", Login("new@example.com", kGoodPassword)), 429, 1199);
  EXPECT_EQ(From("10.0.0.9", "LoginWithCustomID", {{"CustomId", "device3"}}).status, 200) << "logging in creates nothing";
  EXPECT_EQ(From("10.0.0.10", "RegisterPlayFabUser", Login("new@example.com", kGoodPassword)).status, 200);
}

TEST_F(RateLimits, AllAddressesTogetherCreateABoundedNumberOfAccounts) {
  int created = 0;
  for (int i = 0; i < 110; ++i)
    if (From("10.3." + std::to_string(i / 100) + "." + std::to_string(i % 100), "LoginWithCustomID",
             {{"CustomId", "device" + std::to_string(i)}, {"CreateAccount", true}})
            .status == 200)
      ++created;
  EXPECT_EQ(created, 100) << "the burst of new accounts, one from each address";
  EXPECT_REFUSED(From("10.4.0.1", "RegisterPlayFabUser", Login("new@example.com", kGoodPassword)), 429, 1199);
  clock->Advance(1s);
  EXPECT_EQ(From("10.4.0.1", "RegisterPlayFabUser", Login("new@example.com", kGoodPassword)).status, 200)
      << "ten more a second";
}

TEST_F(RateLimits, CallsAreLimitedPerAccountAndPerAddress) {
  const std::string ticket = Register("ann@example.com");
  const std::string bob = Register("bob@example.com");
  int served = 0;
  for (int i = 0; i < 250; ++i)
    if (From({}, "GetTitleData", json::object(), ticket).status == 200) ++served;
  EXPECT_EQ(served, 200) << "the account's burst";
  EXPECT_EQ(From({}, "GetTitleData", json::object(), bob).status, 200) << "another account is not held up";
  clock->Advance(1s);
  EXPECT_EQ(From({}, "GetTitleData", json::object(), ticket).status, 200);

  served = 0;
  for (int i = 0; i < 700; ++i)
    if (From("10.0.0.11", "LoginWithCustomID", {{"CustomId", "x"}}).status != 429) ++served;
  EXPECT_EQ(served, 600) << "the address's burst";
  EXPECT_NE(From("10.0.0.12", "LoginWithCustomID", {{"CustomId", "x"}}).status, 429);
}

TEST_F(RateLimits, OverHttpTheGuessersAddressGets429AndTheOwnersDoesNot) {
  Register("ann@example.com");
  server::HttpServer http(*service, {"127.0.0.1", 0});
  http.Start();
  const auto post = [&](const char* from, const std::string& password) {
    RawConnection connection(http.Port(), from);
    connection.Send(PostRequest("/ORBDEV/api/LoginWithEmailAddress", Login("ann@example.com", password).dump(),
                                "Connection: close\r\n"));
    return connection.Receive();
  };
  std::string last;
  for (int i = 0; i < 12; ++i) last = post("127.0.0.2", "Guess#" + std::to_string(i));
  EXPECT_EQ(StatusOf(last), 429) << last;
  EXPECT_NE(last.find("Retry-After: "), std::string::npos) << last;
  EXPECT_EQ(StatusOf(post("127.0.0.3", kGoodPassword)), 200);
}

}  // namespace
