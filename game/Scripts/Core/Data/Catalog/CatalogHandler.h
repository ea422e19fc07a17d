#pragma once
// The run-time catalog: the backend's catalog items joined with the designers' item definitions by
// friendly ID. Each accepted catalog item refreshes its definition and adds it to `CatalogItems`,
// through which the inventory, the reward screens and the fight look items up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "Scripts/Core/Data/Inventory/CatalogItem.h"
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class CatalogHandler : public engine::Component {
 public:
  using Definition = std::shared_ptr<ItemBase>;
  using Definitions = std::vector<Definition>;

  // The definition folders, by the catalog type that selects them.
  static inline const std::string PATH_ITEMS = "Items/Items";
  static inline const std::string PATH_ITEMS_WEAPONS = "Items/Weapons";
  static inline const std::string PATH_ITEMS_ALIEN_WEAPONS = "Items/AlienWeapons";
  static inline const std::string PATH_ITEMS_SHIELD = "Items/Shields";
  static inline const std::string PATH_ITEMS_AMMO = "Items/Ammo";

  // Every definition of the five folders, each folder in its own list.
  struct DefinitionFolders {
    Definitions items;
    Definitions weapons;
    Definitions alienWeapons;
    Definitions shields;
    Definitions ammo;

    // Defined beside the definitions' classes (Scriptables/Items/ItemDefinitionFolders.cpp), which
    // alone know how to make them from the designer's assets; the catalog knows only their base.
    static DefinitionFolders Load();
  };

  // One definition per accepted catalog item, in catalog order.
  Definitions CatalogItems;
  // Raised at the end of every catalog initialisation, also when nothing was accepted.
  engine::Event<> OnCatalogItemsReady;

  // Builds the run-time catalog afresh from all catalog pages: what an earlier build left is
  // dropped first, so a second login never doubles the catalog.
  void InitializeCatalog(const std::vector<CatalogItem>& catalogItems);

  Definition GetItemByID(std::string_view catalogId) const;
  Definition GetItemByFriendlyID(std::string_view friendlyId) const;

  // The definition of that friendly ID in the folder of the catalog type; none for a type without one.
  static Definition GetExistingScriptable(CatalogItemType type, std::string_view friendlyId,
                                          const DefinitionFolders& folders);
  // The first definition with that friendly ID; a blank ID names none.
  static Definition TryGetScriptable(const Definitions& definitions, std::string_view friendlyId);
};

}  // namespace game
