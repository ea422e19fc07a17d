#include "rules/world/Drops.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/world/Random.h"

namespace server::rules::world {

using json = nlohmann::json;

namespace {

std::optional<std::string> FriendlyIdOf(const json& item) {
  const auto ids = item.find("AlternateIds");
  if (ids == item.end() || !ids->is_array()) return std::nullopt;
  for (const auto& id : *ids)
    if (id.is_object() && id.value("Type", "") == "FriendlyId" && id.contains("Value") && id["Value"].is_string())
      return id["Value"].get<std::string>();
  return std::nullopt;
}

}  // namespace

std::optional<protocol::ItemInfo> GrantDrop(CloudFunctionContext& context) {
  std::vector<std::string> items;
  std::vector<double> weights;
  for (const auto& item : context.Title().CatalogItems()) {
    const auto friendlyId = FriendlyIdOf(item);
    if (!friendlyId) continue;
    const auto entry = FindCatalogItem(context.Title(), *friendlyId);
    const double weight = entry ? entry->Number("drop_rate") : 0.0;
    if (!entry || !entry->Ownable() || !(weight > 0.0)) continue;
    items.push_back(*friendlyId);
    weights.push_back(weight);
  }
  if (items.empty()) return std::nullopt;
  const auto drawn = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(Random());
  return GrantItem(context, items[drawn], 1);
}

}  // namespace server::rules::world
