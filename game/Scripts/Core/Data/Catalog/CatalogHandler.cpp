/*
 * Joins backend catalog items with the designers' definitions and answers lookups over the result.
 * InitializeCatalog loads the definition folders, picks one by each item's content type, finds the
 * definition by friendly ID and refreshes it if it differs. The lookups by ID search CatalogItems,
 * so they find nothing until that has run.
 */
#include "Scripts/Core/Data/Catalog/CatalogHandler.h"

#include <algorithm>

#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "engine/Log.h"

namespace game {

namespace {
// Items of this content type are not items the player can own or the client defines.
constexpr std::string_view CONTENT_TYPE_AREA_OF_EFFECT = "AreaOfEffect";

// Null entries are skipped before the match sees them, so matchers can take a reference. No match
// gives a null pointer.
template <class Match>
CatalogHandler::Definition FindFirst(const CatalogHandler::Definitions& definitions, Match match) {
  const auto found = std::find_if(definitions.begin(), definitions.end(),
                                  [&](const CatalogHandler::Definition& d) { return d && match(*d); });
  return found == definitions.end() ? nullptr : *found;
}
}  // namespace

void CatalogHandler::InitializeCatalog(const std::vector<CatalogItem>& catalogItems) {
  CatalogItems.clear();
  const DefinitionFolders folders = DefinitionFolders::Load();
  for (const auto& item : catalogItems) {
    if (item.ContentType == CONTENT_TYPE_AREA_OF_EFFECT) continue;
    const CatalogItemType type = PlayFabUtils::GetItemTypeFromContentType(item.ContentType);
    if (type == CatalogItemType::Bundle) continue;
    // A missing friendly ID becomes an empty string, which TryGetScriptable turns into null, so
    // the item is logged and skipped below.
    const std::string friendlyId = PlayFabUtils::GetFriendlyIDFromCatalogAlternateIDs(item.AlternateIds).value_or("");
    const Definition definition = GetExistingScriptable(type, friendlyId, folders);
    if (!definition) {
      engine::Log::Error("Cannot create Scriptable with id " + friendlyId + "! Please check it's content type!");
      continue;
    }
    // The shared definition is updated in place, so other holders of the same pointer see the new
    // data too.
    if (!definition->AreDataTheSame(item)) definition->FillData(item);
    CatalogItems.push_back(definition);
  }
  // Raised after the loop, so listeners find the whole list in place.
  OnCatalogItemsReady.Invoke();
}

CatalogHandler::Definition CatalogHandler::GetItemByID(std::string_view catalogId) const {
  return FindFirst(CatalogItems, [&](const ItemBase& d) { return d.ID == catalogId; });
}

CatalogHandler::Definition CatalogHandler::GetItemByFriendlyID(std::string_view friendlyId) const {
  return FindFirst(CatalogItems, [&](const ItemBase& d) { return d.FriendlyID == friendlyId; });
}

// The type picks the folder, so an ID that exists only among the weapons is not found for a
// Shield.
CatalogHandler::Definition CatalogHandler::GetExistingScriptable(CatalogItemType type, std::string_view friendlyId,
                                                                 const DefinitionFolders& folders) {
  switch (type) {
    case CatalogItemType::Shield: return TryGetScriptable(folders.shields, friendlyId);
    case CatalogItemType::Weapon: return TryGetScriptable(folders.weapons, friendlyId);
    case CatalogItemType::Item: return TryGetScriptable(folders.items, friendlyId);
    case CatalogItemType::Ammo: return TryGetScriptable(folders.ammo, friendlyId);
    case CatalogItemType::Alien: return TryGetScriptable(folders.alienWeapons, friendlyId);
    // Types without a folder end as null, which InitializeCatalog reports as an error before going
    // on to the next item.
    default: return nullptr;
  }
}

CatalogHandler::Definition CatalogHandler::TryGetScriptable(const Definitions& definitions,
                                                            std::string_view friendlyId) {
  // Without this check a blank ID would match the first definition whose own FriendlyID is blank.
  if (friendlyId.empty()) return nullptr;
  return FindFirst(definitions, [&](const ItemBase& d) { return d.FriendlyID == friendlyId; });
}

}  // namespace game
