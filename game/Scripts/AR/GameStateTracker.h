#pragma once
// Records, while one fight runs, what the backend needs to settle the player's state after it: the
// player's health, the potions used, and how much each gun and the shield were used. It only
// listens to the player's unit, its weapons and its shield; the fight controller takes a snapshot
// of the record at the ending for the end report.
#include "Scripts/AR/PlayerStateRecord.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class GameStateTracker : public engine::Component {
 public:
  game::PlayerStateRecord PlayerStateRecord;

  // A new record for this player; the subscriptions of an earlier set-up are dropped first, so no
  // event is counted twice.
  void SetUpGameStateTracker(const engine::Ref<PlayerEntity>& player);

 protected:
  void OnDestroy() override;

 private:
  void SubscribePlayerStates();
  void UnsubscribePlayerStates();
  void AddEntryToItemInstances(const BaseWeapon& gun);
  void AddEntryToItemInstances(const BaseShield& shield);
  ItemInstanceRecord* FindEntry(int instanceId);
  void IncreaseResourceEntry(const std::string& friendlyId, bool stackable);

  void OnHealthChange(float percent, float absolute);
  void OnUseHealthPot(const PotionItem& potion);
  // A throw counts one of the thrown kind's items: "weapon_explosive" or "weapon_web_normal".
  void OnThrowableUsed(const engine::Ref<BaseWeapon>& thrower, bool flag);
  void IncrementInstanceUsage(const engine::Ref<BaseWeapon>& gun, bool flag);
  void IncrementChargeableUsage(const engine::Ref<BaseWeapon>& gun);
  void IncrementShieldUsage(const engine::Ref<BaseShield>& shield, float damage);

  engine::Ref<PlayerEntity> _player;
  // What was subscribed to, so that exactly that is dropped again.
  engine::Ref<BaseShield> _shield;
  engine::Ref<BaseWeapon> _thrower;
  std::vector<engine::Ref<BaseWeapon>> _guns;
  bool _subscribed = false;
};

}  // namespace game
