/*
 * Shows an alien's icon over a background chosen by the tier of its kind, and keeps a copy of the
 * alien for derived slots.
 */
#include "Scripts/UI/MapUI/Hub/TieredAlienSlot.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/IconStorage.h"

namespace game {

int TieredAlienSlot::TierOf(const AlienInstance& alien) {
  const auto& aliens = LocalDataStorage::Instance()->ServerData->Title.AlienTitleData;
  // Absent title data and an unknown kind both end as tier 0.
  const AlienProperties* properties = aliens ? aliens->GetProperties(alien.FriendlyId) : nullptr;
  return properties ? properties->AlienTier : 0;
}

void TieredAlienSlot::Init(const AlienInstance& alien) {
  _assignedAlien = alien;
  const int tier = TierOf(alien);
  // A kind of no known tier keeps the template's background.
  if (_slotBackGround && tier >= 1 && tier <= static_cast<int>(_tierImages.size()))
    _slotBackGround->SetSprite(_tierImages[static_cast<std::size_t>(tier - 1)]);
  if (_alienImage)
    _alienImage->SetSprite(
        IconStorage::Instance()->GetIcon(alien.FriendlyId, CatalogItemType::None, SpriteSize::Thumbnail).value_or(""));
}

}  // namespace game
