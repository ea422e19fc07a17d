#pragma once
// The real orbitsnare executable as a child process: its exit code, standard output and standard
// error, each run in a data folder of the test's own.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

struct Ran {
  int code = -1;  // the exit code; 128 + N when killed by signal N
  std::string out;
  std::string err;
};

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs orbitsnare with arguments to its end; output goes through files in scratch. With a user,
// the program runs as that user (the test must be root to ask for it).
inline Ran RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& scratch,
                   std::optional<uid_t> asUser = std::nullopt) {
  const auto out = scratch / "stdout.txt";
  const auto err = scratch / "stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    if (asUser && (::setgid(*asUser) != 0 || ::setuid(*asUser) != 0)) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(ORBITSNARE_EXE));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Ran ran;
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ran.out = ReadAll(out);
  ran.err = ReadAll(err);
  return ran;
}

}  // namespace apptest
