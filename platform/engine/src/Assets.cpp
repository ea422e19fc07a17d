#include "engine/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string DefaultRoot() {
  if (const char* env = std::getenv("ORBITSNARE_CONTENT")) return env;
#ifdef ORBITSNARE_CONTENT_DIR
  return ORBITSNARE_CONTENT_DIR;
#else
  return "content";
#endif
}
std::string& RootRef() {
  static std::string root = DefaultRoot();
  return root;
}

struct Replacement {
  std::uint64_t id;
  std::string path;
  nlohmann::json value;
};
std::vector<Replacement>& Replacements() {
  static std::vector<Replacement> replacements;
  return replacements;
}
const Replacement* ReplacementOf(const std::string& path) {
  const auto& all = Replacements();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->path == path) return &*it;
  return nullptr;
}
}  // namespace

AssetOverride& AssetOverride::operator=(AssetOverride&& other) noexcept {
  if (this != &other) {
    AssetOverride gone(std::exchange(_id, std::exchange(other._id, 0)));
  }
  return *this;
}

AssetOverride::~AssetOverride() {
  if (_id) std::erase_if(Replacements(), [this](const Replacement& r) { return r.id == _id; });
}

AssetOverride Assets::Override(const std::string& path, nlohmann::json value) {
  static std::uint64_t next = 0;
  Replacements().push_back({++next, path, std::move(value)});
  return AssetOverride(next);
}

void Assets::SetRoot(const std::string& folder) { RootRef() = folder; }
const std::string& Assets::Root() { return RootRef(); }

bool Assets::Exists(const std::string& path) {
  return ReplacementOf(path) || fs::is_regular_file(fs::path(Root()) / (path + ".json"));
}

std::optional<nlohmann::json> Assets::LoadJson(const std::string& path) {
  if (const Replacement* replaced = ReplacementOf(path)) return replaced->value;
  const fs::path file = fs::path(Root()) / (path + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("[Assets] No asset at " + path);
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto parsed = ParseJson(ss.str());
  if (!parsed.value) Log::Error("[Assets] Asset " + path + " is not valid JSON: " + parsed.error);
  return parsed.value;
}

std::vector<NamedJson> Assets::LoadAllJson(const std::string& folder) {
  std::vector<NamedJson> out;
  const fs::path base = fs::path(Root());
  const fs::path dir = base / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    auto rel = fs::relative(f, base).replace_extension("").generic_string();
    if (auto j = LoadJson(rel)) out.push_back({rel, std::move(*j)});
  }
  return out;
}

JsonParseResult ParseJson(const std::string& text, std::size_t maxBytes, int maxDepth) {
  JsonParseResult r;
  if (text.size() > maxBytes) {
    r.error = "text of " + std::to_string(text.size()) + " bytes is over the limit";
    return r;
  }
  bool tooDeep = false;
  auto cb = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > maxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    auto j = nlohmann::json::parse(text, cb, true);
    if (tooDeep) {
      r.error = "nesting deeper than " + std::to_string(maxDepth);
      return r;
    }
    r.value = std::move(j);
  } catch (const std::exception& e) {
    r.error = tooDeep ? "nesting deeper than " + std::to_string(maxDepth) : e.what();
  }
  return r;
}

}  // namespace engine
