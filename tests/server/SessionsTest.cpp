// Every call after login is the session's: no ticket, a forged or expired one, or one of another
// title is refused, and a player ID in the request never picks another player.
#include <unistd.h>

#include <filesystem>

#include "server/ServiceTest.h"

namespace {

using nlohmann::json;

class Sessions : public ServiceTest {};

TEST_F(Sessions, CallsWithoutAValidTicketAreRefused) {
  const std::string ticket = Register("ann@example.com");
  const std::string prodTicket = Register("bob@example.com", "ORBPROD");
  for (const std::string& bad : {std::string(), std::string("forged"), ticket + "0", prodTicket}) {
    EXPECT_REFUSED(Call("GetAccountInfo", json::object(), bad), 401, 1002) << "ticket '" << bad << "'";
    EXPECT_REFUSED(Call("ExecuteFunction", {{"FunctionName", "Anything"}}, bad), 401, 1002);
  }
  EXPECT_EQ(Call("GetAccountInfo", json::object(), ticket).status, 200);
}

TEST_F(Sessions, LogoutEndsOnlyThatSession) {
  const std::string first = Register("ann@example.com");
  const std::string second =
      Call("LoginWithEmailAddress", {{"Email", "ann@example.com"}, {"Password", kGoodPassword}}).body["SessionTicket"];
  ASSERT_EQ(Call("Logout", json::object(), first).status, 200);
  EXPECT_REFUSED(Call("GetAccountInfo", json::object(), first), 401, 1002);
  EXPECT_EQ(Call("GetAccountInfo", json::object(), second).status, 200);
}

TEST_F(Sessions, ASessionEndsAfterItsLifetime) {
  const std::string ticket = Register("ann@example.com");
  clock->Advance(std::chrono::hours(23));
  EXPECT_EQ(Call("GetAccountInfo", json::object(), ticket).status, 200);
  clock->Advance(std::chrono::hours(1));
  EXPECT_REFUSED(Call("GetAccountInfo", json::object(), ticket), 401, 1002);
}

TEST_F(Sessions, ATicketIsSignedForItsPlayerAndTitleAndEndsWithItsKey) {
  const std::string ticket = Register("ann@example.com");
  // Any change to the ticket breaks its signature.
  for (std::size_t at : {std::size_t{0}, std::size_t{20}, ticket.size() - 1}) {
    std::string forged = ticket;
    forged[at] = forged[at] == '0' ? '1' : '0';
    EXPECT_REFUSED(Call("GetAccountInfo", json::object(), forged), 401, 1002) << "changed at " << at;
  }
  // The same account's data under another key, as after a restart without the key.
  auto options = TestServiceOptions(clock, reports);
  options.sessionKey = std::string(64, 'b');
  Open(options);
  EXPECT_REFUSED(Call("GetAccountInfo", json::object(), ticket), 401, 1002);
  options.sessionKey = "not hex";
  EXPECT_THROW(Open(options), std::runtime_error);
}

// In memory the deletion runs in the writer; on disk it runs on a snapshot and the writer thread
// applies it. Either way the ticket, checked before (its account known), is refused at once after.
TEST_F(Sessions, ADeletedAccountsTicketNeverReachesTheAccountThatTakesItsPlace) {
  const auto file = std::filesystem::temp_directory_path() / ("orbitsnare-sessions-" + std::to_string(::getpid()) + ".sqlite");
  for (const std::string& store : {std::string(":memory:"), file.string()}) {
    SCOPED_TRACE(store);
    std::filesystem::remove(file);
    auto options = TestServiceOptions(clock, reports);
    options.databasePath = store;
    Open(options);
    const std::string ann = Register("ann@example.com");
    ASSERT_EQ(Call("ExecuteFunction", {{"FunctionName", "DeleteAccount"}, {"FunctionParameter", json(PlayerId(ann)).dump()}}, ann).status, 200);
    EXPECT_REFUSED(Call("GetAccountInfo", json::object(), ann), 401, 1002);
    const std::string bob = Register("bob@example.com");
    EXPECT_REFUSED(Call("GetAccountInfo", json::object(), ann), 401, 1002);
    EXPECT_EQ(Call("GetAccountInfo", json::object(), bob).status, 200);
    service.reset();
  }
  for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
}

TEST_F(Sessions, ALogOutOutlivesARestart) {
  const std::string ticket = Register("ann@example.com");
  ASSERT_EQ(Call("Logout", json::object(), ticket).status, 200);
  Open(TestServiceOptions(clock, reports));
  EXPECT_REFUSED(Call("GetAccountInfo", json::object(), ticket), 401, 1002);
}

TEST_F(Sessions, APlayerIdInTheRequestCannotReachAnotherPlayer) {
  const std::string ann = Register("ann@example.com");
  const std::string bob = Register("bob@example.com");
  ASSERT_EQ(Call("UpdateUserData", {{"Data", {{"PlayerFitnessInfo", R"({"Weight":70,"Height":180})"}}}}, bob).status,
            200);
  Call("UpdateUserTitleDisplayName", {{"DisplayName", "Bobby"}}, bob);
  const std::string bobId = PlayerId(bob);
  for (const char* operation : {"GetUserData", "GetUserReadOnlyData", "GetPlayerProfile"})
    EXPECT_REFUSED(Call(operation, {{"PlayFabId", bobId}}, ann), 403, 1006) << operation;
  // Naming oneself is fine.
  EXPECT_EQ(Call("GetUserData", {{"PlayFabId", PlayerId(ann)}}, ann).body["Data"], json::object());
}

}  // namespace
