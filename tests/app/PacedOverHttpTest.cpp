// A seeded session plays the same on the embedded backend and over HTTP: orbitsnare-backend seeded
// alike and told the game's clock, the frames waiting for each answer before the frame the embedded
// service gives it in. The same log lines in the same order, the same summary and the same stores,
// times, secrets and the data folder aside; over HTTP the push service serves signed-in players
// only, so the push client is ready after the sign-up instead of before it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "SessionStores.h"
#include "platform/backend/BackendProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeed = "5";
constexpr const char* kSeconds = "300";
constexpr const char* kPushReady = "[I] [FirebaseManager] The push client is ready";

// The run's lines with its times and data folder made alike, the push client's readiness left out.
std::vector<std::string> Lines(const std::string& out, const fs::path& data) {
  static const std::regex times(R"(\d{4}-\d{2}-\d{2}T[0-9:.]+Z?|\d{2}:\d{2}:\d{2}(, \w+, \d{1,2} \w+ \d{4})?)");
  std::vector<std::string> lines;
  std::istringstream in(std::regex_replace(out, times, "<time>"));
  for (std::string line; std::getline(in, line);) {
    if (line == kPushReady) continue;
    for (std::size_t at; (at = line.find(data.string())) != std::string::npos;) line.replace(at, data.string().size(), "<data>");
    lines.push_back(line);
  }
  return lines;
}

TEST(PacedOverHttpTest, ASeededSessionPlaysTheSameEmbeddedAndOverHttp) {
  const fs::path scratch = fs::temp_directory_path() / ("orbitsnare-paced-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "embedded");
  fs::create_directories(scratch / "http");
  const apptest::Ran embedded = apptest::RunGame(
      {"--seed", kSeed, "--seconds", kSeconds, "--data-dir", (scratch / "embedded").string()}, scratch);
  ASSERT_EQ(embedded.code, 0) << embedded.err;

  BackendProcess backend({"--port", "0", "--seed", kSeed, "--client-clock", "--db",
                          (scratch / "http" / "backend.sqlite3").string()});
  const std::string listening = backend.ReadLine();
  ASSERT_NE(listening.rfind("listening on http://", 0), std::string::npos) << listening;
  const apptest::Ran http = apptest::RunGame({"--seed", kSeed, "--seconds", kSeconds, "--data-dir",
                                              (scratch / "http").string(), "--backend",
                                              listening.substr(listening.find("http://"))},
                                             scratch);
  ASSERT_EQ(http.code, 0) << http.err;
  EXPECT_EQ(backend.Interrupt(), 0);

  const auto a = Lines(embedded.out, scratch / "embedded");
  const auto b = Lines(http.out, scratch / "http");
  EXPECT_GT(a.size(), 500u) << "the session played";
  EXPECT_NE(embedded.out.find("won"), std::string::npos);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    ASSERT_EQ(a[i], b[i]) << "line " << i + 1 << " differs";
  EXPECT_EQ(a.size(), b.size());
  EXPECT_EQ(apptest::FirstDifference(apptest::SessionStores(scratch / "embedded"),
                                     apptest::SessionStores(scratch / "http")),
            "")
      << "the stores differ";
  fs::remove_all(scratch);
}

}  // namespace
