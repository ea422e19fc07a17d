#pragma once
// The titles' content as authored: Backend/TitleData/<Key>.json holds the JSON value of title-data
// key <Key>; Backend/Catalog.json is a list of catalog items in the authoring shape {"ItemId",
// "ItemClass", "Tags", "DisplayName", "Description", "CustomData" (JSON text), "AlternateIds"}.
// Bad files and items are reported and left out; the rest still loads.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Results.h"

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

// One authored catalog item in the client's shape; throws std::invalid_argument with the reason.
SeedCatalogItem ConvertCatalogItem(const nlohmann::json& authored);

}  // namespace server
