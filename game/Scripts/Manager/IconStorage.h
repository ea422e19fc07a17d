#pragma once
// Finds the sprite of an item, an alien weapon, an alien kind or a damage type by its key (friendly
// ID or type name), catalog type and size. The seven storages are designer assets read from
// `_iconStoragesFolder` when the manager starts.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Inventory/SpriteSize.h"
#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Scriptables/SpriteStorage.h"

namespace game {

class IconStorage : public MonoSingleton<IconStorage> {
 public:
  // The storages' asset names inside the folder.
  static inline const std::string WEAPON_ICONS = "WeaponIcons";
  static inline const std::string SHIELD_ICONS = "ShieldIcons";
  static inline const std::string ITEM_ICONS = "ItemIcons";
  static inline const std::string ALIEN_ICONS = "AlienIcons";
  static inline const std::string ALIEN_WEAPON_ICONS = "AlienWeaponIcons";
  static inline const std::string TYPE_ICONS = "TypeIcons";
  static inline const std::string AMMO_ICONS = "AmmoIcons";

  // Designer-set: where the storages are read from.
  std::string _iconStoragesFolder = "Settings/Icons";

  SpriteStorage _weaponIconStorage;       // player weapons
  SpriteStorage _shieldIconStorage;       // shields
  SpriteStorage _itemIconStorage;         // outfits, potions, resources
  SpriteStorage _alienIconStorage;        // alien kinds
  SpriteStorage _alienWeaponIconStorage;  // alien weapons (catalog type `Alien`)
  SpriteStorage _typeIconStorage;         // damage types, keyed by the type's name
  SpriteStorage _ammoIconStorage;         // ammunition

  // With `None` every storage is searched in the order weapon, item, alien, alien weapon, type,
  // ammunition, shield, and the first that holds the key answers (none, silently, when none does);
  // otherwise the storage of the type answers. None for `Bundle`, and for a missing key or size.
  std::optional<std::string> GetIcon(const std::string& friendlyId, CatalogItemType type, SpriteSize size) const;
  // The storage of an owned item's or alien weapon's type; none for `None` and `Bundle`.
  const SpriteStorage* GetRespectiveIconStorage(CatalogItemType type) const;

 protected:
  void Init() override;

 private:
  std::vector<const SpriteStorage*> _allSpriteStorages;
};

}  // namespace game
