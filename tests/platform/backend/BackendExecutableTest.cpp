// The real orbitsnare-backend: started on a free loopback port, called through the client's HTTP
// transport, stopped with Ctrl-C.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "BackendClientTest.h"
#include "server/TempContent.h"

namespace {

using namespace backend;

// The executable as a child process whose standard output the test reads.
class BackendProcess {
 public:
  explicit BackendProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(ORBITSNARE_BACKEND_EXE));
      for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipeEnds[1]);
    _output = fdopen(pipeEnds[0], "r");
  }
  ~BackendProcess() {
    if (_pid > 0 && !_waited) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    if (_output) fclose(_output);
  }
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  // The next line the process printed, or empty at its end.
  std::string ReadLine() {
    char line[512];
    if (!_output || !fgets(line, sizeof line, _output)) return {};
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  // Interrupts the process as Ctrl-C does and returns its exit status.
  int Interrupt() {
    kill(_pid, SIGINT);
    int status = 0;
    waitpid(_pid, &status, 0);
    _waited = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid = -1;
  FILE* _output = nullptr;
  bool _waited = false;
};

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
