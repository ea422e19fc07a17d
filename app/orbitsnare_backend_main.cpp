// orbitsnare-backend: our stand-in for the hosted game backend, served over HTTP on loopback.
#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <pthread.h>

#include "server/ClientClock.h"
#include "server/HttpServer.h"
#include "server/Service.h"
#include "server/SessionKeyFile.h"
#include "server/StoreFile.h"
#include "server/TitleIds.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kCannotStart = 1;

// The default store lives with the game's own data: ORBITSNARE_DATA_DIR, else
// $XDG_DATA_HOME/orbitsnare, else ~/.local/share/orbitsnare.
std::string DefaultDatabase() {
  // Reached only when none of the three variables below is set and non-empty; being relative, it
  // then depends on the working directory.
  std::filesystem::path folder = ".orbitsnare";
  if (const char* env = std::getenv("ORBITSNARE_DATA_DIR"); env && *env) folder = env;
  else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) folder = std::filesystem::path(xdg) / "orbitsnare";
  else if (const char* home = std::getenv("HOME"); home && *home) folder = std::filesystem::path(home) / ".local/share/orbitsnare";
  return (folder / server::kStoreFileName).string();
}

// The developer account comes from the environment only, never from a file or the log.
std::optional<server::DeveloperAccount> DeveloperFromEnvironment() {
  const char* email = std::getenv("ORBITSNARE_DEVELOPER_EMAIL");
  const char* password = std::getenv("ORBITSNARE_DEVELOPER_PASSWORD");
  // Both values are needed: with one missing or empty there is no developer account at all.
  if (!email || !*email || !password || !*password) return std::nullopt;
  return server::DeveloperAccount{email, password};
}

}  // namespace

// Parses the options, blocks the stop signals, builds the service and the HTTP server on top of
// it, then sleeps in sigwait until a signal ends the run. Returns 0 after such a stop or after
// --help, kBadArguments when the options don't parse, and kCannotStart when the session key can't
// be had or an exception reaches the handler at the end.
int main(int argc, char** argv) {
  CLI::App cli{"orbitsnare-backend: the game's backend stand-in, JSON over HTTP"};
  int port = 8470;
  std::string host = "127.0.0.1";
  // Stays empty unless --db is given, which is how the code below knows to work out the default
  // path and create its folder. No folder is created here for a path given by hand.
  std::string database;
  std::string content = ORBITSNARE_CONTENT_DIR;
  cli.add_option("--port", port, "Port to listen on; 0 picks a free one (default 8470)")->check(CLI::Range(0, 65535));
  cli.add_option("--host", host, "Address to listen on (default 127.0.0.1)");
  cli.add_option("--db", database, "The store's SQLite file, or :memory: (default: backend.sqlite3 in the data folder)");
  cli.add_option("--content", content, "The game's content folder (Settings/ and the Backend/ seed)")
      ->check(CLI::ExistingDirectory);
  std::string releasedVersion;
  cli.add_option("--released-version", releasedVersion,
                 "The newest released version of the game; older clients are told to update at login");
  int threads = 0;
  cli.add_option("--threads", threads, "Threads serving the calls (default: one per core this process may use: its CPU affinity, capped by a cgroup CPU quota)")
      ->check(CLI::Range(0, 1024));
  // Optional, so that --seed 0 is a seed like any other and differs from giving none.
  std::optional<std::uint64_t> seed;
  cli.add_option("--seed", seed,
                 "Seed of the service's random draws (new player IDs and the rules' draws), as the game's --seed "
                 "seeds its embedded backend: the same calls in the same order draw the same (default: the "
                 "system's entropy; secrets always come from it). Seeded, it serves on one thread unless --threads "
                 "says otherwise")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            // Parsing must use up the whole text: "12x" stops at the x and is refused, as are
            // "-1", an empty text and 2^64, which is out of range. An empty string returned tells
            // CLI11 that the value is valid.
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool whole = failure == std::errc() && end == text.data() + text.size();
            return whole ? std::string() : "must be a whole number from 0 to 2^64-1, got " + text;
          },
          "0 or more"));
  bool clientClock = false;
  cli.add_flag("--client-clock", clientClock,
               "Tell the time by the game clock each call carries (orbitsnare --backend with --seed sends it) "
               "instead of the wall clock, so that a paced session plays as on the embedded backend. For "
               "repeatable runs on loopback only: a client sets the service's time with it");
  bool unlimited = false;
  cli.add_flag("--unlimited", unlimited, "No rate limits per address or account (for load tests on loopback)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help would be
    // reported as a bad argument.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "orbitsnare-backend: " << e.what() << "\nRun with --help for the options.\n";
    return kBadArguments;
  }

  // Ctrl-C and SIGTERM are taken by sigwait below, in this thread only: block them before any
  // thread starts so that none of the server's threads receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask, so it has to be set before the server starts. sigwait needs it
  // too: an unblocked signal would take its default action and kill the process before http.Stop()
  // could run.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    if (database.empty()) {
      database = DefaultDatabase();
      // Does nothing when the folder is already there.
      std::filesystem::create_directories(std::filesystem::path(database).parent_path());
    }
    const server::TitleIds titles = server::LoadTitleIds(content);
    server::ServiceOptions options;
    options.databasePath = database;
    options.contentDir = content;
    options.developmentTitleId = titles.development;
    options.productionTitleId = titles.production;
    options.developerAccount = DeveloperFromEnvironment();
    // The key of the session tickets: the environment's, else the one kept beside the store, so that
    // the players' sessions outlive a restart; a store in memory keeps none, nor its sessions.
    if (const char* key = std::getenv("ORBITSNARE_SESSION_KEY"); key && *key) {
      options.sessionKey = key;
    } else if (database != ":memory:") {
      const server::SessionKeySource kept = server::LoadOrCreateSessionKey(database);
      // Start-up ends here rather than going on without the kept key.
      if (!kept.error.empty()) {
        std::cerr << "orbitsnare-backend: " << kept.error << "\n";
        return kCannotStart;
      }
      options.sessionKey = kept.keyHex;
    }
    if (const char* key = std::getenv("ORBITSNARE_GAMES_SERVICE_KEY"); key && *key) options.gamesServiceKey = key;
    options.latestReleasedVersion = releasedVersion;
    options.drawSeed = seed;
    // Null without --client-clock. With it, one clock is shared by the service, which reads the
    // time from it, and by the HTTP server's callback further down, which sets it from the calls.
    std::shared_ptr<server::ClientClock> told;
    if (clientClock) {
      told = std::make_shared<server::ClientClock>();
      options.clock = told;
    }
    if (unlimited) options.rateLimits = server::RateLimitOptions::Unlimited();
    // The options are moved from here, so set everything in them above this line. The service is
    // declared before the server that refers to it, and is therefore destroyed after it.
    server::Service service(std::move(options));
    server::HttpServerOptions httpOptions;
    httpOptions.host = host;
    httpOptions.port = port;
    // The draws' generators are per thread: a seeded service draws in the order of its calls only
    // when one thread runs them all.
    httpOptions.threads = seed && threads == 0 ? 1 : threads;
    if (told) httpOptions.onClientTime = [told](std::string_view time) { told->Tell(time); };
    server::HttpServer http(service, httpOptions);
    http.Start();
    // The port is asked of the server because --port 0 leaves the choice open. std::endl flushes,
    // so a program reading this through a pipe sees the line at once.
    std::cout << "listening on http://" << http.Host() << ":" << http.Port() << std::endl;

    int received = 0;
    // A signal that came during start-up has stayed pending since the mask was set, and is taken
    // here immediately.
    sigwait(&stopSignals, &received);
    std::cout << "stopping" << std::endl;
    http.Stop();
  } catch (const std::exception& e) {
    std::cerr << "orbitsnare-backend: " << e.what() << "\n";
    return kCannotStart;
  }
  return 0;
}
