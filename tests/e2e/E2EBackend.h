#pragma once
// What every end-to-end session stands on: a fresh folder of its own and the backend service in
// this process, its store in that folder, with the cheapest password hashing so tests stay fast.
#include <unistd.h>

#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Assets.h"
#include "engine/Time.h"
#include "server/Clock.h"
#include "server/Service.h"

inline std::filesystem::path FreshE2EFolder(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The program's embedded backend tells the time by the game's clock, which runs ahead of the wall
// clock: uploads paced in game time (the fitness counts) are judged in game time.
class EngineTimeClock final : public server::Clock {
 public:
  server::UtcTime UtcNow() override { return engine::Time::UtcNow(); }
  std::chrono::steady_clock::time_point Monotonic() override { return std::chrono::steady_clock::now(); }
};

// Without a clock the service reads the wall clock; without a seed it draws as it likes.
inline std::shared_ptr<server::Service> E2EServiceIn(const std::filesystem::path& folder,
                                                     std::shared_ptr<server::Clock> clock = nullptr,
                                                     std::optional<std::uint64_t> drawSeed = std::nullopt) {
  server::ServiceOptions options;
  options.clock = std::move(clock);
  options.drawSeed = drawSeed;
  options.databasePath = (folder / "backend.sqlite3").string();
  options.contentDir = engine::Assets::Root();
  options.passwordCost = server::PasswordCost::Minimal;
  return std::make_shared<server::Service>(options);
}
