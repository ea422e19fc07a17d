/*
 * Fills the information screen for one alien from two sources: the title data entry passed to Init
 * and the player's own record of meetings, looked up by FriendlyId. Init may run many times on the
 * same screen, so whatever depends on the alien has to be written again each time. Parts absent
 * from the layout are skipped.
 */
#include "Scripts/UI/AlienBag/AlienInfoScreen.h"

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/UI/AlienBag/AlienTierSprite.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "engine/Log.h"

namespace game {

// Returns the first record with the alien's identifier; without storage, a list or a match it logs
// an error and returns zero counts, so Init can still fill the three counters.
EncounteredAlien AlienInfoScreen::GetAlienMetStats(const AlienProperties& alien) {
  if (auto* storage = LocalDataStorage::Instance(); storage && storage->ServerData)
    if (const auto& met = storage->ServerData->Player.EncounteredAliens())
      for (const auto& entry : *met)
        if (entry.FriendlyId == alien.FriendlyId) return entry;
  engine::Log::Error("[AlienInfoScreen] - Could not find relevant alien met data alien " + alien.FriendlyId);
  return EncounteredAlien(alien.FriendlyId, 0, 0, 0);
}

void AlienInfoScreen::SetUpTypesImages(const AlienProperties& alien) {
  SetPrimaryType(_types, EnumName(alien.BaseType));
  for (const auto& image : _types.Secondary)  // another alien's types do not stay
    if (image) image->gameObject().SetActive(false);
  // Runs after the hiding above, so that it works on a cleared row; an absent list counts as an
  // empty one.
  SetSecondaryTypes(_types, alien.SecondaryType.value_or(std::vector<DamageType>{}));
}

void AlienInfoScreen::Init(const AlienProperties& alien) {
  _shown = alien.FriendlyId;
  // Taken once, so the caught, killed and met counts below come from the same record.
  const auto met = GetAlienMetStats(alien);
  SetUpTypesImages(alien);
  if (_tierElement) _tierElement->SetTier(alien.AlienTier);
  if (_alienImage && IconStorage::Exist())
    _alienImage->SetSprite(IconStorage::Instance()->GetIcon(alien.FriendlyId, CatalogItemType::None, SpriteSize::Default).value_or(""));
  if (_alienTier) _alienTier->SetSprite(TierSprite(_alienTierSprites, alien.AlienTier, "AlienInfoScreen").value_or(""));
  if (_alienName) _alienName->SetText(alien.DisplayName);
  if (_health) _health->SetText(FloatText(alien.Health));
  if (_alreadyCaught) _alreadyCaught->SetText(std::to_string(met.CaughtCount));
  if (_alreadyKilled) _alreadyKilled->SetText(std::to_string(met.KilledCount));
  if (_alreadyMet) _alreadyMet->SetText(std::to_string(met.MetCount));
}

}  // namespace game
