#include "Scripts/Manager/IconStorage.h"

#include "Scripts/Scriptables/DesignerAsset.h"

namespace game {

void IconStorage::Init() {
  const auto load = [this](const std::string& name) {
    return LoadDesignerAsset<SpriteStorage>(_iconStoragesFolder + "/" + name);
  };
  _weaponIconStorage = load(WEAPON_ICONS);
  _shieldIconStorage = load(SHIELD_ICONS);
  _itemIconStorage = load(ITEM_ICONS);
  _alienIconStorage = load(ALIEN_ICONS);
  _alienWeaponIconStorage = load(ALIEN_WEAPON_ICONS);
  _typeIconStorage = load(TYPE_ICONS);
  _ammoIconStorage = load(AMMO_ICONS);
  _allSpriteStorages = {&_weaponIconStorage, &_itemIconStorage, &_alienIconStorage, &_alienWeaponIconStorage,
                        &_typeIconStorage,   &_ammoIconStorage, &_shieldIconStorage};
}

std::optional<std::string> IconStorage::GetIcon(const std::string& friendlyId, CatalogItemType type,
                                                SpriteSize size) const {
  if (type == CatalogItemType::None) {
    for (const SpriteStorage* storage : _allSpriteStorages)
      if (storage->Contains(friendlyId)) return storage->GetSprite(friendlyId, size);
    return std::nullopt;
  }
  const SpriteStorage* storage = GetRespectiveIconStorage(type);
  return storage ? storage->GetSprite(friendlyId, size) : std::nullopt;
}

const SpriteStorage* IconStorage::GetRespectiveIconStorage(CatalogItemType type) const {
  switch (type) {
    case CatalogItemType::Shield: return &_shieldIconStorage;
    case CatalogItemType::Weapon: return &_weaponIconStorage;
    case CatalogItemType::Item: return &_itemIconStorage;
    case CatalogItemType::Ammo: return &_ammoIconStorage;
    case CatalogItemType::Alien: return &_alienWeaponIconStorage;
    default: return nullptr;
  }
}

}  // namespace game
