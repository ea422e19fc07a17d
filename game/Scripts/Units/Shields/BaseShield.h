#pragma once
// The player's shield in a fight: raised and lowered by the player, it absorbs the fraction of each
// hit that its item sets for its own damage type, pays for it with durability and breaks when the
// durability is used up. A broken shield stays down until it is restored (enabled again, or given
// durability again).
#include <memory>
#include <string>

#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Units/Feedback/ShieldFeedBackController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class BaseShield : public engine::Component {
 public:
  enum class ShieldState { Active = 0, Inactive = 1 };

  int ShieldInstanceID() const { return _shieldInstanceID; }
  ShieldState State() const { return _state; }
  const std::shared_ptr<const ShieldItem>& Stats() const { return _stats; }
  void Stats(std::shared_ptr<const ShieldItem> stats) { _stats = std::move(stats); }
  bool IsBroken() const { return _isBroken; }
  float CurrentBlockAmount() const { return _currentBlockAmount; }

  std::string ShieldUIPrefab;  // designer-set: the template of the HUD's durability bar
  const engine::Ref<ShieldFeedBackController>& FeedBackController() const { return _feedBackController; }
  void FeedBackController(engine::Ref<ShieldFeedBackController> controller) { _feedBackController = std::move(controller); }

  engine::Event<const engine::Ref<BaseShield>&, float> OnShieldUsed;  // the amount absorbed
  engine::Event<ShieldState> OnStateChanged;
  engine::Event<float> OnDamageMitigated;  // durability left over the item's maximum
  engine::Event<> OnShieldBreak;

  // Raising a broken shield does nothing.
  virtual void ActivateBlock();
  virtual void DisableBlock();
  // Absorbs its part of a hit and answers what gets through.
  float CalculateMitigatedDamage(float damageTaken);
  // The fraction the item sets for the shield's own damage type; 0, with an error, when none is set.
  float GetMitigatedValue() const;
  void ChangeState(ShieldState newState);
  void SetShieldInstanceID(int id) { _shieldInstanceID = id; }
  // Durability left above 0 restores a broken shield.
  void SetShieldDurability(float durability);

 protected:
  void OnEnable() override;

 private:
  float MaxDurability() const { return _stats ? _stats->MaxDurability : 0.0f; }
  void Break();

  int _shieldInstanceID = 0;
  ShieldState _state = ShieldState::Inactive;
  std::shared_ptr<const ShieldItem> _stats;
  bool _isBroken = false;
  float _currentBlockAmount = 0.0f;
  engine::Ref<ShieldFeedBackController> _feedBackController;
};

}  // namespace game
