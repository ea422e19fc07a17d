#pragma once
// JSON as the engine reads it: outside text parsed safely, and the values of the assets (Assets.h).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Assets.h"

namespace engine {

struct NamedJson {
  std::string path;  // relative to the root, without the extension
  nlohmann::json value;
};

// Parses outside text safely: size and nesting are capped, and failures are a message, never a throw.
struct JsonParseResult {
  std::optional<nlohmann::json> value;
  std::string error;
};
JsonParseResult ParseJson(const std::string& text, std::size_t maxBytes = 8u << 20, int maxDepth = 64);

}  // namespace engine
