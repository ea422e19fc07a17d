#pragma once
// What every end-to-end session stands on: a fresh folder of its own and the backend service in
// this process, its store in that folder, with the cheapest password hashing so tests stay fast.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "server/Service.h"

inline std::filesystem::path FreshE2EFolder(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::shared_ptr<server::Service> E2EServiceIn(const std::filesystem::path& folder) {
  server::ServiceOptions options;
  options.databasePath = (folder / "backend.sqlite3").string();
  options.contentDir = engine::Assets::Root();
  options.passwordCost = server::PasswordCost::Minimal;
  return std::make_shared<server::Service>(options);
}
