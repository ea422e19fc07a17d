#pragma once
// The titles' content as authored: Backend/TitleData/<Key>.json holds the JSON value of title-data
// key <Key>; Backend/Catalog.json is a list of catalog items in the authoring shape {"ItemId",
// "ItemClass", "Tags", "DisplayName", "Description", "CustomData" (JSON text), "AlternateIds"}.
// Bad files and items are reported and left out; the rest still loads.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Results.h"
#include "server/TitleStore.h"

namespace server {

struct SeedCatalogItem {
  std::string itemId;
  std::optional<std::string> friendlyId;
  protocol::CatalogItem item;  // as the client receives it
};

struct ContentSeed {
  std::map<std::string, std::string> titleData;  // key -> JSON text
  std::vector<SeedCatalogItem> catalog;          // in authored order
};

ContentSeed LoadContentSeed(const std::string& contentDir, const std::function<void(std::string_view)>& report);

// A seed as the store takes it: the catalog items' stored texts, and the content that reading them
// back gives (every title gets the same).
struct StoredSeed {
  ContentSeed seed;
  std::vector<std::string> catalogTexts;  // beside seed.catalog
  std::shared_ptr<const TitleContent> content;
};

StoredSeed PrepareSeed(ContentSeed seed);

// The folder's seed, read and prepared once per process while the folder's files keep their names,
// sizes and times; what its reading reported is reported again at each use.
std::shared_ptr<const StoredSeed> SharedContentSeed(const std::string& contentDir,
                                                    const std::function<void(std::string_view)>& report);

// One authored catalog item in the client's shape; throws std::invalid_argument with the reason.
SeedCatalogItem ConvertCatalogItem(const nlohmann::json& authored);

}  // namespace server
