// The catalog's definition folders, made here where the definitions' classes are known.
#include "Scripts/Core/Data/Catalog/CatalogHandler.h"
#include "Scripts/Scriptables/Items/ItemDefinitionAssets.h"

namespace game {

CatalogHandler::DefinitionFolders CatalogHandler::DefinitionFolders::Load() {
  return {ItemDefinitionAssets::LoadFolder(PATH_ITEMS, CatalogItemType::Item),
          ItemDefinitionAssets::LoadFolder(PATH_ITEMS_WEAPONS, CatalogItemType::Weapon),
          ItemDefinitionAssets::LoadFolder(PATH_ITEMS_ALIEN_WEAPONS, CatalogItemType::Alien),
          ItemDefinitionAssets::LoadFolder(PATH_ITEMS_SHIELD, CatalogItemType::Shield),
          ItemDefinitionAssets::LoadFolder(PATH_ITEMS_AMMO, CatalogItemType::Ammo)};
}

}  // namespace game
