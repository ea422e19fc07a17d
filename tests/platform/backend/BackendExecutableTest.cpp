// The real orbitsnare-backend: started on a free loopback port, called through the client's HTTP
// transport, stopped with Ctrl-C.
#include <filesystem>

#include "BackendClientTest.h"
#include "BackendProcess.h"
#include "server/TempContent.h"

namespace {

using namespace backend;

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
  EXPECT_TRUE(login.result->FunctionResult.value_or(nlohmann::json()).contains("ReadOnlyData"));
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

TEST_F(BackendExecutable, BadArgumentsExitWithCode2) {
  BackendProcess process({"--port", "70000"});
  EXPECT_EQ(process.ReadLine(), "");
  EXPECT_EQ(process.Interrupt(), 2);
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
