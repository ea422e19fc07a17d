#pragma once
// The real orbitsnare-backend as a child process whose standard output the test reads.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

class BackendProcess {
 public:
  // withErrors: standard error is read too, in the same lines.
  explicit BackendProcess(const std::vector<std::string>& arguments, bool withErrors = false) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      if (withErrors) dup2(pipeEnds[1], STDERR_FILENO);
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
    return Wait();
  }
  // Ends the process at once, as a crash or a power cut would (for the store: nothing is flushed).
  void Kill() {
    kill(_pid, SIGKILL);
    Wait();
  }
  // Its exit status once it ended by itself; -1 when a signal ended it.
  int Wait() {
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

