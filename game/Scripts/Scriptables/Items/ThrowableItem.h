#pragma once
// The definition of a thrown item: a web that catches aliens or an explosive.
#include <glm/vec4.hpp>

#include "Scripts/Scriptables/Items/HtmlColor.h"
#include "Scripts/Scriptables/Items/WeaponItem.h"

namespace game {

class ThrowableItem : public WeaponItem {
 public:
  game::ThrowableType ThrowableType = game::ThrowableType::Web;  // set by the designer only
  float ProjectileSpeed = 0;
  float ProjectileLifeTime = 0;
  float ShootTime = 0;
  float CatchChance = 0.5f;
  float ScaleFactor = 0.03f;
  float MinShootPower = 7;
  float ClampMin = -15;
  float ClampMax = 15;
  glm::vec4 buttonColor{1.0f, 1.0f, 1.0f, 1.0f};

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<ThrowableItem> auto& r) {
  Members(visit, AsBase<WeaponItem>(r));
  visit("ThrowableType", r.ThrowableType);
  ThrowMembers(visit, r);
  visit("buttonColor", HtmlColorText(r.buttonColor));
}
ORBITSNARE_JSON_RECORD(ThrowableItem)

}  // namespace game
