#include "Scripts/Scriptables/Items/ThrowableItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Scriptables/Items/HtmlColor.h"
#include "engine/Log.h"

namespace game {

void ThrowableItem::FillData(const CatalogItem& item) {
  WeaponItemTemplate weapon;
  ThrowableItemTemplate throwable;
  if (!ReadDisplayProperties(item, weapon, throwable)) return;
  FillWeapon(item, weapon);
  CatchChance = throwable.CatchChance;
  ScaleFactor = throwable.ScaleFactor;
  MinShootPower = throwable.MinShootPower;
  ClampMin = throwable.ClampMin;
  ClampMax = throwable.ClampMax;
  if (const auto color = ParseHtmlColor(throwable.HexColor))
    buttonColor = *color;
  else  // an unreadable colour keeps the one the button had
    engine::Log::Warning("[Catalog item parsing] Cannot read the colour \"" + throwable.HexColor + "\" of " +
                         FriendlyID + ", keeping the button colour");
  CoolDownTime = throwable.CoolDownTime;
  ProjectileSpeed = throwable.ProjectileSpeed;
  ProjectileLifeTime = throwable.ProjectileLifeTime;
  ShootTime = throwable.ShootTime;
}

bool ThrowableItem::AreDataTheSame(const CatalogItem& item) const {
  WeaponItemTemplate weapon;
  ThrowableItemTemplate throwable;
  return TryReadDisplayProperties(item, weapon, throwable) && SameWeapon(item, weapon) &&
         CatchChance == throwable.CatchChance && ScaleFactor == throwable.ScaleFactor &&
         MinShootPower == throwable.MinShootPower && ClampMin == throwable.ClampMin &&
         ClampMax == throwable.ClampMax && ToHtmlStringRGB(buttonColor) == throwable.HexColor &&
         CoolDownTime == throwable.CoolDownTime && ProjectileSpeed == throwable.ProjectileSpeed &&
         ProjectileLifeTime == throwable.ProjectileLifeTime && ShootTime == throwable.ShootTime;
}

bool ThrowableItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(ThrowableItem)

}  // namespace game
