// The real orbitsnare-backend: started on a free loopback port, called through the client's HTTP
// transport, stopped with Ctrl-C.
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BackendClientTest.h"
#include "BackendProcess.h"
#include "server/TempContent.h"

namespace {

using namespace backend;

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class BackendExecutable : public BackendClientTest {};

TEST_F(BackendExecutable, ServesTheClientOnAFreeLoopbackPortAndStopsOnCtrlC) {
  TempContent folder;
  const std::string database = folder.Path() + "/backend.sqlite";
  BackendProcess process({"--port", "0", "--db", database, "--content", kFixtures});
  const std::string listening = process.ReadLine();
  const std::string prefix = "listening on http://127.0.0.1:";
  ASSERT_EQ(listening.rfind(prefix, 0), 0u) << listening;
  const int port = std::stoi(listening.substr(prefix.size()));

  ConnectHttp(port);

  const std::string playerId = RegisterAndLogIn("ann@example.com");
  Outcome<GetTitleDataResult> titleData;
  client->GetTitleData({}, titleData.OnSuccess(), titleData.OnError());
  ASSERT_TRUE(Await(titleData));
  ASSERT_TRUE(titleData.result);
  EXPECT_EQ(titleData.result->Data.count("AlienXPList"), 1u);
  Outcome<ExecuteFunctionResult> login;
  client->ExecuteFunction({"OnAfterLogin", "\"1.0.0\""}, login.OnSuccess(), login.OnError());
  ASSERT_TRUE(Await(login));
  ASSERT_TRUE(login.result) << "the rules answer the game's cloud functions";
  EXPECT_TRUE(login.result->FunctionResult.value_or(protocol::RawJson()).Value().contains("ReadOnlyData"));
  Outcome<ExecuteFunctionResult> unknown;
  client->ExecuteFunction({"NoSuchFunction", "null"}, unknown.OnSuccess(), unknown.OnError());
  ASSERT_TRUE(Await(unknown));
  ASSERT_TRUE(unknown.error);
  EXPECT_EQ(unknown.error->Error, ErrorCodes::NotFound);

  client.reset();
  EXPECT_EQ(process.Interrupt(), 0);
  EXPECT_EQ(process.ReadLine(), "stopping");
  EXPECT_TRUE(std::filesystem::exists(database)) << "the store is the file named";
}

// The players' sessions outlive a restart: the key of their tickets is kept beside the store, made
// owner-only on the first start. The environment's key wins and leaves no file; a key file that
// holds no key stops the start, naming it, and is never replaced.
TEST_F(BackendExecutable, SessionsOutliveARestartThroughTheKeyKeptBesideTheStore) {
  TempContent folder;
  const std::string database = folder.Path() + "/backend.sqlite";
  const std::string keyFile = database + ".session-key";
  const auto portOf = [](BackendProcess& process) {
    const std::string listening = process.ReadLine();
    return listening.empty() ? 0 : std::stoi(listening.substr(listening.rfind(':') + 1));
  };
  const auto accountInfo = [](int port, const std::string& ticket) {
    httplib::Client http("127.0.0.1", port);
    const auto answer = http.Post("/ORBDEV/api/GetAccountInfo", {{"X-Session", ticket}}, "{}", "application/json");
    return answer ? answer->status : 0;
  };
  std::string ticket;
  {
    BackendProcess process({"--port", "0", "--db", database, "--content", kFixtures});
    ConnectHttp(portOf(process));
    RegisterAndLogIn("ann@example.com");
    ticket = client->SessionTicket();
    client.reset();
    EXPECT_EQ(process.Interrupt(), 0);
  }
  ASSERT_TRUE(std::filesystem::exists(keyFile));
  EXPECT_EQ(std::filesystem::status(keyFile).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string key = ReadAll(keyFile);
  {
    BackendProcess again({"--port", "0", "--db", database, "--content", kFixtures});
    EXPECT_EQ(accountInfo(portOf(again), ticket), 200) << "the session of the first start holds";
    EXPECT_EQ(again.Interrupt(), 0);
  }
  EXPECT_EQ(ReadAll(keyFile), key);

  ::setenv("ORBITSNARE_SESSION_KEY", std::string(64, 'c').c_str(), 1);
  {
    BackendProcess keyed({"--port", "0", "--db", folder.Path() + "/other.sqlite", "--content", kFixtures});
    EXPECT_EQ(accountInfo(portOf(keyed), ticket), 401) << "another key, another store";
    EXPECT_EQ(keyed.Interrupt(), 0);
  }
  ::unsetenv("ORBITSNARE_SESSION_KEY");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/other.sqlite.session-key"));

  std::ofstream(keyFile, std::ios::trunc) << "not a key\n";
  BackendProcess refused({"--port", "0", "--db", database, "--content", kFixtures}, true);
  const std::string said = refused.ReadLine();
  EXPECT_NE(said.find("the session key file " + keyFile + " holds no key"), std::string::npos) << said;
  EXPECT_NE(said.find("mv '" + keyFile + "'"), std::string::npos) << said;
  EXPECT_EQ(refused.Wait(), 1);
  EXPECT_EQ(ReadAll(keyFile), "not a key\n") << "never replaced";
}

TEST_F(BackendExecutable, BadArgumentsExitWithCode2) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--port", "70000"}, {"--seed", "x"}, {"--seed", "-1"}, {"--seed", "1.5"},
        {"--seed", "18446744073709551616"}}) {
    SCOPED_TRACE(arguments.back());
    BackendProcess process(arguments);
    EXPECT_EQ(process.ReadLine(), "");
    EXPECT_EQ(process.Interrupt(), 2);
  }
}

// A seeded service draws the same for the same calls: a fresh store signs the same account up as the
// same player; another seed draws another.
TEST_F(BackendExecutable, ASeedDrawsTheSamePlayerIdOnAFreshStore) {
  TempContent folder;
  const auto signUp = [&](const std::string& store, const std::string& seed) {
    BackendProcess process({"--port", "0", "--db", folder.Path() + "/" + store, "--content", kFixtures, "--seed", seed});
    const std::string listening = process.ReadLine();
    if (listening.empty()) return std::string();
    ConnectHttp(std::stoi(listening.substr(listening.rfind(':') + 1)));
    const std::string playerId = RegisterAndLogIn("ann@example.com");
    client.reset();
    EXPECT_EQ(process.Interrupt(), 0);
    return playerId;
  };
  const std::string first = signUp("a.sqlite", "7");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(signUp("b.sqlite", "7"), first);
  EXPECT_NE(signUp("c.sqlite", "8"), first);
}

TEST_F(BackendExecutable, ASecondServerOnATakenPortExitsWithCode1AndSaysSo) {
  TempContent folder;
  BackendProcess first({"--port", "0", "--db", ":memory:", "--content", kFixtures});
  const std::string listening = first.ReadLine();
  const std::string port = listening.substr(listening.rfind(':') + 1);
  ASSERT_FALSE(port.empty()) << listening;
  BackendProcess second({"--port", port, "--db", ":memory:", "--content", kFixtures}, true);
  const std::string said = second.ReadLine();
  EXPECT_NE(said.find("the port is taken"), std::string::npos) << said;
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(first.Interrupt(), 0);
}

TEST_F(BackendExecutable, AnUnreachableBackendIsAnErrorNotAHang) {
  // A port that was free a moment ago; nothing listens on it now.
  int port = 0;
  {
    server::HttpServer probe(*service, {"127.0.0.1", 0});
    port = probe.Port();
  }
  ConnectHttp(port);
  Outcome<LoginResult> login;
  client->LoginWithCustomID({"device"}, login.OnSuccess(), login.OnError());
  ASSERT_TRUE(Await(login));
  ASSERT_TRUE(login.error);
  EXPECT_EQ(login.error->Error, ErrorCodes::ServiceUnavailable);
  EXPECT_EQ(login.error->HttpCode, 503);
}

}  // namespace
