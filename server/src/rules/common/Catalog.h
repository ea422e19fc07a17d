#pragma once
// A catalog item as the rules see it. The kind comes from the tags the way the client reads them
// (the first InventoryItemType name found, in enum order), and every stat from the display
// properties: the rules never take an item's stats from the client.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Enumerations.h"
#include "server/TitleStore.h"

namespace server::rules {

// The client's InventoryItemType.
using ItemKind = protocol::InventoryItemType;

bool IsStackableKind(ItemKind kind);  // Throwable, Potion, Resource, Ammo

struct CatalogEntry {
  std::string catalogId;
  std::string friendlyId;
  std::string contentType;  // "Weapon", "Shield", "Item", "Ammo", "Alien", "Bundle"
  ItemKind kind = ItemKind::None;
  nlohmann::json properties = nlohmann::json::object();

  bool Stackable() const { return IsStackableKind(kind); }
  // A player can hold it: not an alien's weapon, not a bundle, of a known kind.
  bool Ownable() const;
  // A numeric display property, or fallback when absent or not a number.
  double Number(const char* name, double fallback = 0.0) const;
};

std::optional<CatalogEntry> FindCatalogItem(const TitleStore& title, const std::string& friendlyId);
// Every item a player can hold, in catalog order.
std::vector<CatalogEntry> OwnableCatalogItems(const TitleStore& title);

}  // namespace server::rules
