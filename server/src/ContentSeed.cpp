/*
 * Reads the authored title data and catalog from a content folder, converts them to the client's
 * shape, and keeps the prepared result for the whole process. SharedContentSeed drives it: it
 * fingerprints the folder's files and, when they differ from the cached ones, runs LoadContentSeed
 * and then PrepareSeed under one mutex. Trouble with one file or item goes to the report callback
 * and does not end the load. ConvertCatalogItem signals a bad item with std::invalid_argument,
 * which the loader catches item by item.
 */
#include "ContentSeed.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace server {

namespace fs = std::filesystem;

namespace {

std::optional<nlohmann::json> ReadJson(const fs::path& file, const std::function<void(std::string_view)>& report) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // This catches a file that could not be opened. An empty file gets past it and is reported by
  // the parse below as not valid JSON.
  if (!in) {
    report("[Seed] cannot read " + file.string());
    return std::nullopt;
  }
  auto value = nlohmann::json::parse(text.str(), nullptr, false);
  if (value.is_discarded()) {
    report("[Seed] " + file.string() + " is not valid JSON; left out");
    return std::nullopt;
  }
  return value;
}

// A member set to null counts as absent. The pointer leads into the item, so it holds only while
// the item lives unchanged.
const nlohmann::json* Optional(const nlohmann::json& item, const char* name) {
  const auto found = item.find(name);
  return found == item.end() || found->is_null() ? nullptr : &*found;
}

// Missing, null, empty and non-text members all throw. Callers make a member optional by asking
// Optional first: a null "DisplayName" is then skipped, while an empty one still rejects the item.
std::string Text(const nlohmann::json& item, const char* name) {
  const auto* member = Optional(item, name);
  if (!member || !member->is_string() || member->get_ref<const std::string&>().empty())
    throw std::invalid_argument(std::string("\"") + name + "\" must be a non-empty text");
  return member->get<std::string>();
}

}  // namespace

SeedCatalogItem ConvertCatalogItem(const nlohmann::json& authored) {
  if (!authored.is_object()) throw std::invalid_argument("an item must be an object");
  SeedCatalogItem out;
  out.itemId = Text(authored, "ItemId");
  protocol::CatalogItem& item = out.item;
  item.Id = out.itemId;
  item.ContentType = Text(authored, "ItemClass");

  if (const auto* authoredTags = Optional(authored, "Tags")) {
    if (!authoredTags->is_array() ||
        !std::all_of(authoredTags->begin(), authoredTags->end(), [](const auto& t) { return t.is_string(); }))
      throw std::invalid_argument("\"Tags\" must be a list of texts");
    item.Tags = authoredTags->get<std::vector<std::string>>();
  }

  if (const auto* ids = Optional(authored, "AlternateIds")) {
    if (!ids->is_array()) throw std::invalid_argument("\"AlternateIds\" must be a list");
    for (const auto& id : *ids) {
      if (!id.is_object()) throw std::invalid_argument("an alternate ID must be an object");
      const std::string type = Text(id, "Type"), value = Text(id, "Value");
      // The first "FriendlyId" becomes the item's friendly ID; later ones are still kept among the
      // alternate IDs.
      if (type == "FriendlyId" && !out.friendlyId) out.friendlyId = value;
      item.AlternateIds.push_back({type, value});
    }
  }

  // The client keeps the text of a "NEUTRAL" language key.
  if (Optional(authored, "DisplayName")) item.Title = {{"NEUTRAL", Text(authored, "DisplayName")}};
  if (Optional(authored, "Description")) item.Description = {{"NEUTRAL", Text(authored, "Description")}};

  if (const auto* custom = Optional(authored, "CustomData")) {
    if (!custom->is_string()) throw std::invalid_argument("\"CustomData\" must be JSON text");
    // The member is JSON inside a JSON text, so it needs a second parse. With exceptions off,
    // malformed text gives a discarded value, which is no object either, so one test refuses both
    // that and a text such as "[1]".
    nlohmann::json properties = nlohmann::json::parse(custom->get<std::string>(), nullptr, false);
    if (!properties.is_object()) throw std::invalid_argument("\"CustomData\" must be the JSON text of an object");
    item.DisplayProperties = std::move(properties);
  }
  return out;
}

ContentSeed LoadContentSeed(const std::string& contentDir, const std::function<void(std::string_view)>& report) {
  ContentSeed seed;
  const fs::path backend = fs::path(contentDir) / "Backend";
  std::error_code ec;
  if (!fs::is_directory(backend, ec)) {
    report("[Seed] no seed folder " + backend.string() + "; the titles have no title data and no catalog");
    return seed;
  }

  std::vector<fs::path> titleFiles;
  // With the error code, a missing TitleData folder gives an empty loop instead of an exception.
  for (const auto& entry : fs::directory_iterator(backend / "TitleData", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") titleFiles.push_back(entry.path());
  // Directory order is unspecified; sorting makes the reports come in the same order each time.
  std::sort(titleFiles.begin(), titleFiles.end());
  // The file name without its extension is the key: Motd.json fills key "Motd". Dumping the parsed
  // value stores compact JSON, not the file's own spacing.
  for (const auto& file : titleFiles)
    if (auto value = ReadJson(file, report)) seed.titleData[file.stem().string()] = value->dump();

  const fs::path catalogFile = backend / "Catalog.json";
  if (!fs::exists(catalogFile, ec)) {
    report("[Seed] no catalog " + catalogFile.string());
    return seed;
  }
  const auto catalog = ReadJson(catalogFile, report);
  // ReadJson has already reported why; the title data read so far is still returned.
  if (!catalog) return seed;
  if (!catalog->is_array()) {
    report("[Seed] " + catalogFile.string() + " must hold a list of items; catalog left empty");
    return seed;
  }
  std::set<std::string> seen;
  for (std::size_t i = 0; i < catalog->size(); ++i) {
    try {
      auto item = ConvertCatalogItem((*catalog)[i]);
      // The first item with an ID wins. The ID is recorded only after the conversion succeeded, so
      // a bad item does not block a later good one with the same ID.
      if (!seen.insert(item.itemId).second) throw std::invalid_argument("the ItemId " + item.itemId + " repeats");
      seed.catalog.push_back(std::move(item));
    } catch (const std::invalid_argument& e) {
      report("[Seed] catalog item " + std::to_string(i) + " left out: " + e.what());
    }
  }
  return seed;
}

// Turns a loaded seed into what the store takes. The title texts came from dump, so parsing them
// again is expected to succeed.
StoredSeed PrepareSeed(ContentSeed seed) {
  StoredSeed stored;
  auto content = std::make_shared<TitleContent>();
  for (const auto& [key, text] : seed.titleData) content->data.emplace(key, nlohmann::json::parse(text));
  for (const auto& item : seed.catalog) {
    stored.catalogTexts.push_back(nlohmann::json(JsonWrite(item.item)).dump());
    // The size is taken before the push below, so it is the index this item is about to get: 0 for
    // the first.
    if (item.friendlyId) content->byFriendlyId.emplace(*item.friendlyId, content->catalog.size());
    // Parsed back from the stored text rather than taken from the item, so the shared content
    // equals what a later read of that text yields.
    content->catalog.push_back(nlohmann::json::parse(stored.catalogTexts.back()));
  }
  // Moved last, because both loops above still read the seed.
  stored.seed = std::move(seed);
  stored.content = std::move(content);
  return stored;
}

namespace {

// The names, sizes and modification times of the files a seed is read from.
std::vector<std::tuple<std::string, std::uintmax_t, fs::file_time_type>> SeedFiles(const std::string& contentDir) {
  std::vector<std::tuple<std::string, std::uintmax_t, fs::file_time_type>> files;
  const fs::path backend = fs::path(contentDir) / "Backend";
  std::error_code ec;
  const auto add = [&](const fs::path& file) {
    std::error_code fileEc;
    const auto size = fs::file_size(file, fileEc);
    const auto time = fs::last_write_time(file, fileEc);
    // A missing file is listed too, with size 0 and a default time, so a Catalog.json that appears
    // later changes the list and causes a new read.
    files.emplace_back(file.string(), fileEc ? 0 : size, fileEc ? fs::file_time_type{} : time);
  };
  for (const auto& entry : fs::directory_iterator(backend / "TitleData", ec)) add(entry.path());
  add(backend / "Catalog.json");
  // The lists are compared element by element, so they need a fixed order.
  std::sort(files.begin(), files.end());
  return files;
}

struct CachedSeed {
  std::vector<std::tuple<std::string, std::uintmax_t, fs::file_time_type>> files;
  std::vector<std::string> reports;
  std::shared_ptr<const StoredSeed> seed;
};

}  // namespace

// The mutex is held while loading and while reporting, so concurrent callers wait for one load,
// and the report callback must not call this function again.
std::shared_ptr<const StoredSeed> SharedContentSeed(const std::string& contentDir,
                                                    const std::function<void(std::string_view)>& report) {
  static std::mutex mutex;
  static std::map<std::string, CachedSeed> cache;
  // Taken before the load: an edit made during the load leaves the older fingerprint in the cache,
  // and the next call reads again.
  auto files = SeedFiles(contentDir);
  std::lock_guard lock(mutex);
  CachedSeed& cached = cache[contentDir];
  if (!cached.seed || cached.files != files) {
    cached.reports.clear();
    ContentSeed seed = LoadContentSeed(contentDir, [&cached](std::string_view text) { cached.reports.emplace_back(text); });
    cached.seed = std::make_shared<const StoredSeed>(PrepareSeed(std::move(seed)));
    // Set only after the load and preparation succeeded; if either throws, the entry still looks
    // outdated and the next call retries.
    cached.files = std::move(files);
  }
  for (const auto& text : cached.reports) report(text);
  return cached.seed;
}

}  // namespace server
