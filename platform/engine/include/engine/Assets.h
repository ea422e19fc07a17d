#pragma once
// Designer data files (JSON) loaded by path from the content folder: "Items/Weapons/x" reads
// <root>/Items/Weapons/x.json; a folder load returns every file beneath it, ordered by path. The
// values need the JSON library: include engine/Json.h where they are read.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct NamedJson;  // engine/Json.h

// Holds an asset's replacement (see Assets::Override); the file counts again once it goes.
class AssetOverride {
 public:
  AssetOverride() = default;
  explicit AssetOverride(std::uint64_t id) : _id(id) {}
  AssetOverride(AssetOverride&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  AssetOverride& operator=(AssetOverride&& other) noexcept;
  AssetOverride(const AssetOverride&) = delete;
  AssetOverride& operator=(const AssetOverride&) = delete;
  ~AssetOverride();

 private:
  std::uint64_t _id = 0;
};

class Assets {
 public:
  static void SetRoot(const std::string& folder);
  static const std::string& Root();
  static bool Exists(const std::string& path);
  // Logs and returns nothing when the file is missing or not valid JSON.
  static std::optional<nlohmann::json> LoadJson(const std::string& path);
  static std::vector<NamedJson> LoadAllJson(const std::string& folder);
  // While the holder lives, LoadJson and Exists see this value at path instead of the file (a run's
  // settings given on its command line); the latest override of a path wins.
  [[nodiscard]] static AssetOverride Override(const std::string& path, nlohmann::json value);
};

}  // namespace engine
