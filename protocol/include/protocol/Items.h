#pragma once
// The item reference that travels both ways: which item (by friendly ID), how many, and for
// instance items which instances. Equal when the friendly ID and the amount are equal; the catalog
// ID and the instance IDs do not take part.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/JsonRecord.h"
#include "protocol/Results.h"  // CatalogAlternateId, one of the catalog's records

namespace protocol {

struct ItemInfo {
  static constexpr const char* FRIENDLY_ID_TYPE = "FriendlyId";

  bool Stackable = false;
  int Amount = 0;  // for instance items the number of instance IDs
  CatalogAlternateId Id{FRIENDLY_ID_TYPE, ""};
  std::string UniqueId;  // the catalog ID
  std::optional<std::vector<int>> InstancesIds;

  ItemInfo() = default;
  ItemInfo(bool stackable, int amount, std::string friendlyID, std::string uniqueID,
           std::optional<std::vector<int>> instancesIds);

  bool operator==(const ItemInfo& other) const { return Id.Value == other.Id.Value && Amount == other.Amount; }
};

void Members(auto& visit, RecordOf<ItemInfo> auto& r) {
  visit("Stackable", r.Stackable);
  visit("Amount", r.Amount);
  visit("Id", r.Id);
  visit("UniqueId", r.UniqueId);
  visit("InstancesIds", r.InstancesIds);
}
ORBITSNARE_JSON_RECORD(ItemInfo)

}  // namespace protocol

template <>
struct std::hash<protocol::ItemInfo> {
  std::size_t operator()(const protocol::ItemInfo& item) const noexcept {
    return std::hash<std::string>{}(item.Id.Value) * 31u + std::hash<int>{}(item.Amount);
  }
};
