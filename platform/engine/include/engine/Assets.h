#pragma once
// Designer data files (JSON) loaded by path from the content folder: "Items/Weapons/x" reads
// <root>/Items/Weapons/x.json; a folder load returns every file beneath it, ordered by path.
#include <nlohmann/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct NamedJson {
  std::string path;  // relative to the root, without the extension
  nlohmann::json value;
};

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

// Parses outside text safely: size and nesting are capped, and failures are a message, never a throw.
struct JsonParseResult {
  std::optional<nlohmann::json> value;
  std::string error;
};
JsonParseResult ParseJson(const std::string& text, std::size_t maxBytes = 8u << 20, int maxDepth = 64);

}  // namespace engine
