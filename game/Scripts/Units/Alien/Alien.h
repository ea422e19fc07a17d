#pragma once
// The opponent of a fight. Its stats come from the title data's kind scaled by the backend's record
// of this alien; it takes typed damage, is weakened once at a fraction of its health, can be
// stunned, held in a web and caught, and attacks through its active gun. It tells the fight about
// all of this only through its events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Misc/RotationDir.h"
#include "Scripts/Scriptables/ScaleSettings.h"
#include "Scripts/Scriptables/Items/WeaponItem.h"
#include "Scripts/Units/Entity.h"
#include "Scripts/Units/Weapons/DamageSourceInfo.h"
#include "audio/FeedbackPlayer.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "physics/LayerMask.h"

namespace anim {
class Material;
class Renderer;
}

namespace ui {
class Image;
}

namespace game {

class EnemyAnimation;
class FSMBrain;

enum class AlienTypes { FullImplemented = 0, ShowCase = 1 };

class Alien : public Entity {
 public:
  float WeakenedAt() const { return _weakenedAt; }
  void WeakenedAt(float value) { _weakenedAt = value; }
  bool IsInWeb() const { return _isInWeb; }
  void IsInWeb(bool value) { _isInWeb = value; }
  bool IsCaught() const { return _isCaught; }
  void IsCaught(bool value) { _isCaught = value; }
  bool IsWeakened() const { return _isWeakened; }
  void IsWeakened(bool value) { _isWeakened = value; }
  const game::AlienInstance& AlienInstance() const { return _alienInstance; }
  void AlienInstance(game::AlienInstance value) { _alienInstance = std::move(value); }
  const engine::Ref<Entity>& Target() const { return _target; }
  void Target(engine::Ref<Entity> value) { _target = std::move(value); }
  const std::vector<DamageType>& AllDamageTypes() const { return _allDamageTypes; }

  std::string FriendlyId;  // designer-set: the kind this template shows
  AlienTypes AlienType = AlienTypes::ShowCase;
  std::vector<std::shared_ptr<const WeaponItem>> BaseAbilityDamage;  // one per gun, by index
  // Designer-set; each may be absent, and then nothing is played.
  std::shared_ptr<audio::FeedbackPlayer> OnStunFeedBack;
  std::shared_ptr<audio::FeedbackPlayer> OnStepFeedBack;
  std::shared_ptr<audio::FeedbackPlayer> BeforeShootFeedBack;  // the attack warning
  std::shared_ptr<audio::FeedbackPlayer> ShrinkFeedBack;
  std::shared_ptr<audio::FeedbackPlayer> OnSpawnFeedBack;
  std::shared_ptr<audio::FeedbackPlayer> OnAfterDeathFeedBack;
  // Designer-set parts of the model: the point thrown objects aim at, the model (lifted in a web),
  // its middle (shrunk on capture; where the movement probes start) and its renderer.
  engine::Transform* ThrowableHitPosition = nullptr;
  engine::Transform* Visual = nullptr;
  engine::Transform* VisualMid = nullptr;
  engine::Ref<anim::Renderer> AlienRenderer;
  // Designer-set: the icons of the base damage type and of the secondary types, by index.
  engine::Ref<ui::Image> _alienTypePrimary;
  std::vector<engine::Ref<ui::Image>> _alienTypeSecondary;
  std::vector<std::shared_ptr<anim::Material>> SkinMaterials;  // designer-set: skins to choose from
  engine::Ref<EnemyAnimation> _alienAnim;
  engine::Ref<FSMBrain> AlienBrain;
  float _aimRotationSpeed = 1.0f;    // the ShowCase alien's pre-shot turn rate
  float _rotationDoneAngle = 5.0f;   // degrees left at which that turn is done
  float _liftHeight = 0.5f;
  float _liftTime = 0.5f;
  float _dropTime = 0.3f;
  float _shrinkTime = 0.5f;
  ScaleSettings _alienScaleSettings;
  // Contact damage: _overlapDamage per second to the target while its colliders are in the box of
  // full size _playerOverlapArea at _playerOverLapCenter, checked every _checkRate seconds (0 is 1).
  float _checkRate = 1.0f;
  float _overlapDamage = 0.0f;
  engine::Transform* _playerOverLapCenter = nullptr;
  glm::vec3 _playerOverlapArea{1.0f};
  physics::LayerMask _playerLayer = physics::kAllLayers;

  engine::Event<int, std::function<void()>> OnShoot;  // weapon index, the fire to call at the shot frame
  engine::Event<> OnTryWeb;
  engine::Event<std::function<void()>> OnBreakWeb;  // the listener calls it when the break-free ends
  engine::Event<> OnCaught;
  engine::Event<> OnWeakened;
  engine::Event<> OnStun;
  engine::Event<> OnStunOver;
  engine::Event<RotationDir> OnUpdateRotationDirection;
  engine::Event<float, float> OnUpdateBlendTree;  // sideways, forwards

  // Stats from the kind in the title data times the record's scaling, and its type icons. False,
  // with an error logged and nothing changed, when the title data does not know the kind or the
  // alien has fewer type images than the kind has secondary types.
  bool InitStats(const game::AlienInstance& instance);
  void SetGuns() override;
  void SetActiveGun(int index) override;
  void ScaleWeapon(BaseWeapon& weapon);
  bool ShouldStopActions() const;
  void DoAttack();
  using Entity::TakeDamage;
  void TakeDamage(float amount, const DamageSourceInfo& source);
  void TryCatch(float catchChance);
  void Catch();
  void BreakWeb();
  void Stun();
  void Unstun();
  void SetIsStunned(bool value);
  void SetWeakenedAt(float value);
  void SetupAlienTarget(const engine::Ref<Entity>& target);
  void Death() override;
  void SetAlienFSM();
  void TurnOffBrain();
  void SetRotationAnimation(RotationDir dir) { OnUpdateRotationDirection.Invoke(dir); }
  void SetMoveBlendTree(float x, float y) { OnUpdateBlendTree.Invoke(x, y); }
  void SetRandomSkin();
  void LiftVisual();
  void DropVisual();
  void ShrinkVisual();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void GunReadyCheck(WeaponStates state) override;

 private:
  engine::Routine Attack();
  engine::Routine AfterDeath();
  std::function<void()> FireAction(const engine::Ref<BaseWeapon>& gun);
  void TargetDied();
  void Weaken();
  void ShowTypeIcons();
  void CheckPlayerOverLap();
  float CheckPeriod() const { return _checkRate > 0.0f ? _checkRate : 1.0f; }

  float _weakenedAt = 0.0f;
  bool _isInWeb = false;
  bool _isCaught = false;
  bool _isWeakened = false;
  game::AlienInstance _alienInstance;
  engine::Ref<Entity> _target;
  engine::Connection _targetDeath;  // ends with the alien, so that a replaced alien leaves no handler behind
  std::vector<DamageType> _allDamageTypes;
  engine::Ref<BaseWeapon> _listenedGun;
};

}  // namespace game
