#include "Scripts/Core/Playfab/BackendItemConversion.h"

namespace game {

namespace {

LocalizedTexts ToTexts(const std::map<std::string, std::string>& texts) { return {texts.begin(), texts.end()}; }

}  // namespace

CatalogItem ToGameCatalogItem(const backend::CatalogItem& item) {
  CatalogItem out;
  out.Id = item.Id;
  out.ContentType = item.ContentType;
  std::vector<CatalogAlternateId> alternateIds;
  alternateIds.reserve(item.AlternateIds.size());
  for (const auto& id : item.AlternateIds) alternateIds.push_back({id.Type, id.Value});
  out.AlternateIds = std::move(alternateIds);
  out.Title = ToTexts(item.Title);
  out.Description = ToTexts(item.Description);
  out.Tags = item.Tags;
  out.DisplayProperties = item.DisplayProperties.Value();
  return out;
}

std::vector<CatalogItem> ToGameCatalogItems(const std::vector<backend::CatalogItem>& items) {
  std::vector<CatalogItem> out;
  out.reserve(items.size());
  for (const auto& item : items) out.push_back(ToGameCatalogItem(item));
  return out;
}

std::vector<InventoryItem> ToGameInventoryItems(const std::vector<backend::InventoryItem>& items) {
  std::vector<InventoryItem> out;
  out.reserve(items.size());
  for (const auto& item : items) out.push_back({item.Id, item.Amount});
  return out;
}

}  // namespace game
