#include "Scripts/Scriptables/Items/ItemDisplayProperties.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(CommonItemProperties)

ORBITSNARE_JSON_RECORD_CODEC(OutfitItemTemplate)

ORBITSNARE_JSON_RECORD_CODEC(PotionItemProperties)

ORBITSNARE_JSON_RECORD_CODEC(ShieldMitigationValues)

ORBITSNARE_JSON_RECORD_CODEC(ShieldItemTemplate)

ORBITSNARE_JSON_RECORD_CODEC(WeaponItemTemplate)

ORBITSNARE_JSON_RECORD_CODEC(AreaOfEffectItemTemplate)

ORBITSNARE_JSON_RECORD_CODEC(ChargableItemTemplate)

ORBITSNARE_JSON_RECORD_CODEC(MeleeItemTemplate)

ORBITSNARE_JSON_RECORD_CODEC(ProjectileItemTemplate)

ORBITSNARE_JSON_RECORD_CODEC(ThrowableItemTemplate)

namespace display_detail {

bool ReadEach(const JsonValue&, JsonReadError&) { return true; }

bool Read(const CatalogItem& item, bool logFailure,
          const std::function<bool(const JsonValue&, JsonReadError&)>& read) {
  static const JsonValue empty = JsonValue::object();
  JsonReadError error;
  if (read(item.DisplayProperties.IsNull() ? empty : item.DisplayProperties.Value(), error)) return true;
  if (logFailure) {
    const auto friendlyId = PlayFabUtils::GetFriendlyIDFromCatalogAlternateIDs(item.AlternateIds);
    LogJsonReadFailure("the display properties of " + friendlyId.value_or(item.Id), error.Text());
  }
  return false;
}

}  // namespace display_detail

}  // namespace game
