// Both starts of the game recorded at the embedded transport: every call and its answer, with the
// service's clocks fixed to the game's, its dice seeded, and random IDs named by their order of appearance. The same
// play must give the same record; ORBITSNARE_SESSION_RECORD=<file> also writes it out, so that a
// change meant to keep the wire as it is can be checked byte for byte against the record of before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "GameStart.h"
#include "backend/EmbeddedTransport.h"
#include "server/Service.h"
#include "engine/Assets.h"

namespace {

// The service's time is the game's: both follow the frames.
class GameClock final : public server::Clock {
 public:
  server::UtcTime UtcNow() override { return engine::Time::UtcNow(); }
  std::chrono::steady_clock::time_point Monotonic() override { return {}; }
};

class RecordingTransport final : public backend::Transport {
 public:
  RecordingTransport(std::unique_ptr<backend::Transport> inner, std::shared_ptr<std::string> record)
      : _inner(std::move(inner)), _record(std::move(record)) {}

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    std::string call = request.operation + " " + request.body + "\n";
    _inner->Send(std::move(request), [record = _record, call, done = std::move(done)](backend::WireAnswer answer) {
      *record += "> " + call + "< " + std::to_string(answer.status) + " " + answer.body + "\n";
      done(std::move(answer));
    });
  }

 private:
  std::unique_ptr<backend::Transport> _inner;
  std::shared_ptr<std::string> _record;
};

// Session tickets and player IDs are random; each distinct one becomes <id N>.
std::string WithStableIds(const std::string& record) {
  static const std::regex kRandomHex("[0-9A-Fa-f]{16,}");
  std::map<std::string, int> seen;
  std::string out;
  auto at = record.cbegin();
  for (std::sregex_iterator it(record.begin(), record.end(), kRandomHex), end; it != end; ++it) {
    out.append(at, record.cbegin() + it->position());
    const auto [entry, added] = seen.emplace(it->str(), static_cast<int>(seen.size()) + 1);
    out += "<id " + std::to_string(entry->second) + ">";
    at = record.cbegin() + it->position() + it->length();
  }
  out.append(at, record.cend());
  return out;
}

std::string RecordBothStarts(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  server::ServiceOptions options;
  options.databasePath = (folder / "backend.sqlite3").string();
  options.contentDir = engine::Assets::Root();
  options.passwordCost = server::PasswordCost::Minimal;
  options.clock = std::make_shared<GameClock>();
  options.drawSeed = 1;  // the rules' dice too (a map update's next call) draw the same each time
  auto service = std::make_shared<server::Service>(options);
  auto record = std::make_shared<std::string>();
  for (const char* start : {"first-start", "later-start"}) {
    *record += "# " + std::string(start) + "\n";
    auto embedded = std::make_unique<backend::EmbeddedTransport>(service);
    auto transport = std::make_unique<RecordingTransport>(std::move(embedded), record);
    const GameStartOutcome outcome = PlayGameStart(folder, start, std::move(transport));
    if (!outcome.failure.empty()) *record += "! " + outcome.failure + "\n";
  }
  std::filesystem::remove_all(folder);
  return WithStableIds(*record);
}

TEST(RecordedSessionTest, TheSamePlayGetsTheSameAnswersByteForByte) {
  const auto folder = std::filesystem::temp_directory_path() / ("orbitsnare-record-" + std::to_string(::getpid()));
  const std::string first = RecordBothStarts(folder);
  const std::string second = RecordBothStarts(folder);
  EXPECT_EQ(first.find("\n! "), std::string::npos) << first;
  EXPECT_EQ(first, second);
  if (const char* path = std::getenv("ORBITSNARE_SESSION_RECORD")) std::ofstream(path, std::ios::binary) << first;
}

}  // namespace
