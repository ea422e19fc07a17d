/*
 * Turns each use into a timed area attack: a coroutine waits out the shoot time, places a damage
 * field, then runs the cool-down. The shoot time comes from the item through SetStats, so that has
 * to run before the first use.
 */
#include "Scripts/Units/Weapons/BaseAoeWeapon.h"

#include "Scripts/Scriptables/Items/AreaOfEffectItem.h"
#include "Scripts/Units/Weapons/DamageField.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace game {

void BaseAoeWeapon::Use() { StartCoroutine(UseCycle()); }

void BaseAoeWeapon::SetStats(std::shared_ptr<const WeaponItem> stats) {
  BaseWeapon::SetStats(stats);
  const auto item = std::dynamic_pointer_cast<const AreaOfEffectItem>(stats);
  if (!item) {
    if (stats) engine::Log::Error("[BaseAoeWeapon] " + stats->FriendlyID + " is not an area weapon's item");
    return;
  }
  ShootTime = item->ShootTime;
}

engine::Routine BaseAoeWeapon::UseCycle() {
  // The swipe covers both waits: a shoot time of 1 and a cool-down of 3 show 4 seconds.
  TriggerCoolDownSwipe(ShootTime + CoolDownTime);
  ChangeGunState(WeaponStates::Using);
  co_await engine::WaitForSeconds{ShootTime};
  MakeField();
  co_await StartCoroutine(CoolDown());
}

void BaseAoeWeapon::MakeField() {
  auto object = engine::Templates::Instantiate(SelectedAmmoPrefab);
  // Without a field the cycle still goes on to its cool-down.
  if (!object) return;
  auto field = object->GetComponent<DamageField>();
  if (!field) {
    engine::Log::Error("[BaseAoeWeapon] The template " + SelectedAmmoPrefab + " holds no DamageField");
    // The object already exists in the scene, so it is removed rather than left behind without a
    // field.
    engine::Destroy(object);
    return;
  }
  // Without a fire point the field appears at the weapon's own position and rotation.
  const engine::Transform& from = FirePoint() ? *FirePoint() : transform();
  object->transform().SetPosition(from.position());
  object->transform().SetRotation(from.rotation());
  if (hasSpark) field->SetUpSparks(sparks);
  // The item's damage, not the scaled one: the alien's scaling does not reach its fields.
  const float damage = BaseStats() ? BaseStats()->Damage : Damage;
  field->SetUpProjectile(Holder(), damage, 0.0f, _destroyDelay, BasicDamageType(), OwnerInfo(), true);
  AddShotProjectile(field);
}

}  // namespace game
