/*
 * Runs an alien in a fight: its stats, weapons and attacks, and its being weakened, stunned,
 * webbed, caught or dead. An attack goes from DoAttack through the Attack coroutine, which aims,
 * to the callable built by FireAction. DoAttack clears WeaponActionFinished, and no new attack
 * starts until it is set again, as a rule by GunReadyCheck when the weapon is Ready. A catch
 * attempt sets _isInWeb, which blocks damage, contact damage, stuns and further attempts until
 * BreakWeb's callback clears it. InitStats has to come before SetGuns, which scales the weapons by
 * the instance stored there.
 */
#include "Scripts/Units/Alien/Alien.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Misc/CustomClassExtensions.h"
#include "Scripts/Misc/Helper.h"
#include "Scripts/Units/Animation/EnemyAnimation.h"
#include "Scripts/Units/Combat/DamageModifiersHandler.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/StateMachine/FSMBrain.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "anim/Renderer.h"
#include "physics/Collider.h"
#include "ui/Image.h"
#include "physics/Physics.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// Gives null as well when the mirror or its title data is absent, which InitStats then reports as
// an unknown kind.
const AlienProperties* KindOf(const std::string& friendlyId) {
  const auto mirror = engine::FindObjectOfType<ServerData>();
  if (!mirror || !mirror->Title.AlienTitleData) return nullptr;
  return mirror->Title.AlienTitleData->GetProperties(friendlyId);
}

constexpr const char* kContactCheck = "CheckPlayerOverLap";

bool FightUsesAR() {
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage && storage->PersistentData.UseAR();
}

const char* Flag(bool value) { return value ? "True" : "False"; }

// The angle between two rotations in degrees; 0 when they are all but equal.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  // A quaternion and its negative are the same rotation, so the sign is dropped. A dot of about
  // 0.7071 gives 2 * 45 = 90 degrees.
  const float dot = std::abs(glm::dot(a, b));
  if (dot > 0.999999f) return 0.0f;
  return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

// A draw in [0, 1): the engine's draw includes 1, which would let a chance of 1 miss.
float CatchDraw() {
  float r = engine::Random::value();
  while (r >= 1.0f) r = engine::Random::value();
  return r;
}

}  // namespace

// Both checks come before the first assignment, so a false return leaves the alien as it was.
bool Alien::InitStats(const game::AlienInstance& instance) {
  const AlienProperties* kind = KindOf(instance.FriendlyId);
  if (!kind) {
    engine::Log::Error("[Alien] No alien kind \"" + instance.FriendlyId + "\" in the title data");
    return false;
  }
  const std::size_t secondaryTypes = kind->SecondaryType ? kind->SecondaryType->size() : 0;
  // Counts up to the first empty slot: set, empty, set counts as 1. This way the images that
  // ShowTypeIcons indexes are known to be there.
  std::size_t images = 0;
  while (images < _alienTypeSecondary.size() && _alienTypeSecondary[images]) ++images;
  if (images < secondaryTypes) {
    engine::Log::Error("[Alien] The kind \"" + instance.FriendlyId + "\" has " + std::to_string(secondaryTypes) +
                       " secondary types but the alien only " + std::to_string(images) + " type images");
    return false;
  }
  _alienInstance = instance;
  const AlienScalingSlice scaling = instance.ScalingValues.value_or(AlienScalingSlice{});
  // A kind with Health 200 and an HP factor of 1.5 gets a maximum of 300, and the current health
  // is then filled up to it.
  MaxHealth(kind->Health * scaling.HP);
  CurrentHealth(MaxHealth());
  DefenseValue(kind->Defense * scaling.Defense);
  _isWeakened = false;
  _isInWeb = false;
  IsDead(false);
  IsStunned(false);
  _weakenedAt = kind->WeakenedAt;
  // The base type must stay in front, with the secondary types after it in order; ShowTypeIcons
  // relies on both.
  _allDamageTypes = {kind->BaseType};
  if (kind->SecondaryType) _allDamageTypes.insert(_allDamageTypes.end(), kind->SecondaryType->begin(),
                                                  kind->SecondaryType->end());
  ShowTypeIcons();
  return true;
}

// Needs at least one damage type, as front() on an empty list is undefined; InitStats puts the
// base type in before calling.
void Alien::ShowTypeIcons() {
  auto icon = [](DamageType type) {
    if (!IconStorage::Exist()) return std::string();
    return IconStorage::Instance()->GetIcon(EnumName(type), CatalogItemType::None, SpriteSize::Default).value_or("");
  };
  const DamageType base = _allDamageTypes.front();
  if (_alienTypePrimary) {
    if (base != DamageType::None) _alienTypePrimary->SetSprite(icon(base));
    else _alienTypePrimary->gameObject().SetActive(false);
  }
  // Type 1 goes to image 0, type 2 to image 1, and so on; images beyond the last type are left as
  // they are.
  for (std::size_t i = 1; i < _allDamageTypes.size(); ++i) {
    const engine::Ref<ui::Image>& image = _alienTypeSecondary[i - 1];
    image->SetEnabled(true);
    image->SetSprite(icon(_allDamageTypes[i]));
  }
}

void Alien::OnEnable() {
  transform().SetLocalScale(FightUsesAR() ? _alienScaleSettings.ARScale : _alienScaleSettings.NonARScale);
  // One check at a time, however often the alien is enabled.
  CancelInvoke(kContactCheck);
  InvokeRepeating(kContactCheck, 0.0, CheckPeriod(), [this] { CheckPlayerOverLap(); });
  if (_alienAnim) ListenWhileEnabled(_alienAnim->OnBreakWebStartFall.Subscribe(this, &Alien::DropVisual));
}

void Alien::OnDisable() { CancelInvoke(kContactCheck); }

void Alien::CheckPlayerOverLap() {
  if (!_playerOverLapCenter || ShouldStopActions() || _isInWeb || IsStunned()) return;
  // OverlapBox takes half extents, hence the division by 2. The identity rotation keeps the box
  // aligned with the world, whichever way the alien faces.
  const auto overlaps = physics::Physics::OverlapBox(_playerOverLapCenter->position(), _playerOverlapArea / 2.0f,
                                                     glm::quat(1, 0, 0, 0), _playerLayer);
  for (const auto& collider : overlaps) {
    if (!collider) continue;
    const auto player = collider->gameObject().GetComponentInParent<PlayerEntity>();
    if (!player) continue;
    // Scaled by the period, so the damage per second does not depend on how often this runs.
    player->TakeDamage(_overlapDamage * CheckPeriod());
    // Stops at the first player found, so several colliders of one player cost it a single hit per
    // check.
    return;
  }
}

void Alien::SetGuns() {
  if (BaseAbilityDamage.size() != InstantiatedGuns.size())
    engine::Log::Warning("[Alien] Abilities and instantiated should be the same. will make new guns now");
  const engine::Ref<engine::GameObject> self(&gameObject());
  for (std::size_t i = 0; i < InstantiatedGuns.size(); ++i) {
    const auto& gun = InstantiatedGuns[i];
    if (!gun) continue;
    gun->SetHolder(self);
    // A gun without its ability keeps the numbers it has.
    if (i < BaseAbilityDamage.size()) gun->SetStats(BaseAbilityDamage[i]);
    // Has to follow SetStats, because it multiplies the numbers the weapon holds at that moment.
    ScaleWeapon(*gun);
  }
}

// Multiplies in place, so every call scales again: Damage 10 with a DPH of 1.5 becomes 15, and
// 22.5 after a second call without new stats.
void Alien::ScaleWeapon(BaseWeapon& weapon) {
  const AlienScalingSlice scaling = _alienInstance.ScalingValues.value_or(AlienScalingSlice{});
  weapon.Damage *= scaling.DPH;
  // The factor lengthens the cooldown when above 1: 2 seconds times 1.5 is 3 seconds between uses.
  weapon.CoolDownTime *= scaling.AttackFrequency;
  weapon.OwnerInfo(DamageSourceInfo(engine::Ref<Entity>(this), weapon.DamageTypes(), weapon.Effects()));
}

void Alien::SetActiveGun(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= InstantiatedGuns.size()) {
    engine::Log::Error("[Alien] No gun at index " + std::to_string(index));
    return;
  }
  // The previous gun is dropped first, so that only the active gun's Ready state can end an
  // attack.
  if (_listenedGun) _listenedGun->OnStateChanged.Remove(this, &Alien::GunReadyCheck);
  ActiveWeaponIndex(index);
  ActiveGun(InstantiatedGuns[index]);
  _listenedGun = ActiveGun();
  if (_listenedGun) _listenedGun->OnStateChanged.Add(this, &Alien::GunReadyCheck);
  OnSwapWeapon.Invoke(ActiveGun(), false);
}

void Alien::GunReadyCheck(WeaponStates state) {
  if (state == WeaponStates::Ready && !ShouldStopActions()) WeaponActionFinished(true);
}

// The target is tested for null first because the last term reads it. Stun and web are not covered
// here, so callers that care about them test them separately.
bool Alien::ShouldStopActions() const { return !_target || IsDead() || _isCaught || _target->IsDead(); }

void Alien::DoAttack() {
  if (!WeaponActionFinished()) return;
  WeaponActionFinished(false);
  if (ShouldStopActions()) return;
  StartCoroutine(Attack());
}

engine::Routine Alien::Attack() {
  if (AlienType == AlienTypes::ShowCase && _target && _aimRotationSpeed > 0.0f) {
    // The aim is taken once, before the turn, and does not follow a target that moves meanwhile.
    const glm::quat aim = Helper::LookAtObjectNoTilt(_target->transform().position(), transform());
    float t = 0.0f;
    while (AngleBetween(transform().rotation(), aim) > _rotationDoneAngle) {
      co_await engine::NextFrame{};
      t += static_cast<float>(engine::Time::deltaTime());
      // t counts from the start of the turn while the slerp starts from the present rotation, so
      // the turn speeds up. Once t times the speed reaches 1 the rotation equals the aim and the
      // loop ends: with a speed of 2, after about half a second.
      transform().SetRotation(glm::slerp(transform().rotation(), aim, std::clamp(t * _aimRotationSpeed, 0.0f, 1.0f)));
    }
  } else {
    co_await engine::NextFrame{};
  }
  // Read after the waits, since the gun and the target may have changed or gone during them.
  const engine::Ref<BaseWeapon> gun = ActiveGun();
  if (!gun || !_target) {
    // Nothing to fire with or at: the attack is over, so that a later one may start.
    if (!ShouldStopActions()) WeaponActionFinished(true);
    co_return;
  }
  gun->transform().LookAt(_target->transform().position());
  // With nobody to call the shot at its frame, it is fired at once.
  if (!OnShoot.HasListeners()) {
    FireAction(gun)();
    co_return;
  }
  // The listener gets the shot as a callable to run at its frame; the attack stays open until
  // then.
  OnShoot.Invoke(ActiveWeaponIndex(), FireAction(gun));
}

// The callable may run after the alien is gone, so it holds a reference that it tests before
// anything else.
std::function<void()> Alien::FireAction(const engine::Ref<BaseWeapon>& gun) {
  const engine::Ref<Alien> self(this);
  return [self, gun] {
    if (!self) return;
    // An attack cut short (stunned, webbed, dead, or the fight over) fires nothing but is over.
    if (self->ShouldStopActions() || self->IsStunned() || self->IsInWeb() || !gun) {
      if (!self->ShouldStopActions()) self->WeaponActionFinished(true);
      return;
    }
    // After Use the attack is not ended here; that is left to the weapon's Ready state. A weapon
    // of neither kind is not used and so has no such change to wait for, which is why that branch
    // ends the attack itself.
    if (auto* shooter = dynamic_cast<BaseGun*>(gun.Get())) {
      shooter->Use();
    } else if (auto* melee = dynamic_cast<BaseMelee*>(gun.Get())) {
      melee->Use();  // a claw ability swings at the shot frame
    } else {
      engine::Log::Warning("[Alien] The active weapon is neither a gun nor a melee weapon; nothing is used");
      self->WeaponActionFinished(true);
    }
  };
}

void Alien::TakeDamage(float amount, const DamageSourceInfo& source) {
  if (_isCaught || IsDead() || _isInWeb) return;
  const DamageModified modified = DamageModifiersHandler::DetermineSupereffectiveness(
      amount, source.DamageTypes, _allDamageTypes, source.Effects.value_or(StatusEffectThresholds{}));
  Entity::TakeDamage(modified.FinalDamage);
  // Tested after the damage, as a fraction of full health: with a threshold of 0.25 and 100
  // health, a hit from 40 to 20 weakens the alien. The flag keeps later hits from raising the
  // event again.
  if (!_isWeakened && _weakenedAt >= HealthFraction()) Weaken();
}

void Alien::Weaken() {
  _isWeakened = true;
  OnWeakened.Invoke();
}

// The web closes on every attempt that gets past the first line; the draw only decides whether the
// alien is also caught.
void Alien::TryCatch(float catchChance) {
  if (_isCaught || IsDead() || _isInWeb) return;
  const float r = CatchDraw();
  _isInWeb = true;
  OnTryWeb.Invoke();
  LiftVisual();
  // Goes through SetIsStunned so that the stun feedback stops along with the state.
  if (IsStunned()) SetIsStunned(false);
  // The draw is below 1 and the comparison strict, so a chance of 1 always catches and a chance of
  // 0 never does.
  if (r < catchChance) {
    _isCaught = true;
    OnCaught.Invoke();
  }
}

void Alien::Catch() {
  _isCaught = true;
  OnCaught.Invoke();
}

// The alien remains webbed until the callback runs, so a listener that plays the break-free has to
// call it at the end.
void Alien::BreakWeb() {
  const engine::Ref<Alien> self(this);
  std::function<void()> onFinished = [self] {
    if (self) self->_isInWeb = false;
  };
  // With nobody to play the break-free and end it, the alien is free at once.
  if (!OnBreakWeb.HasListeners()) {
    // With a bridge, its OnBreakWebStartFall event starts the fall; on this path the drop is
    // started directly.
    DropVisual();
    onFinished();
    return;
  }
  OnBreakWeb.Invoke(std::move(onFinished));
}

void Alien::Unstun() {
  OnStunOver.Invoke();
  // The stun ends at the end of the bridge's stun clip; without a bridge it ends now.
  if (!_alienAnim) SetIsStunned(false);
}

void Alien::Stun() {
  if (AlienType == AlienTypes::ShowCase) {
    engine::Log::Warning("[Alien] Stun in not implemented");
    return;
  }
  if (_isInWeb || IsDead() || _isCaught) {
    engine::Log::Warning(std::string("[Alien] cant be in isDeath (") + Flag(IsDead()) + "), IsInWeb (" +
                         Flag(_isInWeb) + ") IsCaught(" + Flag(_isCaught) + ")");
    return;
  }
  if (OnStunFeedBack) OnStunFeedBack->Play();
  IsStunned(true);
  OnStun.Invoke();
}

void Alien::SetIsStunned(bool value) {
  if (OnStunFeedBack) {
    if (value) OnStunFeedBack->Play();
    else OnStunFeedBack->Stop();
  }
  IsStunned(value);
}

// An alien already weakened loses that state whatever the new value is, and the threshold is next
// tested when it takes damage. One not yet weakened is tested at once.
void Alien::SetWeakenedAt(float value) {
  _weakenedAt = value;
  if (_isWeakened) {
    _isWeakened = false;
    return;
  }
  if (value >= HealthFraction()) Weaken();
}

void Alien::SetupAlienTarget(const engine::Ref<Entity>& target) {
  if (!target) {
    engine::Log::Info("[Alien] there was no target specified");
    return;
  }
  _target = target;
  // The connection is kept so that TargetDied can cut it after the first death.
  _targetDeath = _target->OnEntityDeath.Subscribe(this, &Alien::TargetDied);
}

void Alien::TargetDied() {
  _targetDeath.Disconnect();
  TurnOffBrain();
}

void Alien::Death() {
  Entity::Death();
  StartCoroutine(AfterDeath());
}

// The bridge is tested again each frame, so losing it during the clip also ends the wait.
engine::Routine Alien::AfterDeath() {
  // Without a bridge there is no death clip to wait for.
  while (_alienAnim && !_alienAnim->HasDeathAnimationFinished()) co_await engine::NextFrame{};
  if (OnAfterDeathFeedBack) OnAfterDeathFeedBack->Play();
}

void Alien::SetAlienFSM() {
  if (!AlienBrain) {
    engine::Log::Warning("[Alien] No brain; the alien will not act");
    return;
  }
  AlienBrain->SetUpBrain(*this);
}

void Alien::TurnOffBrain() {
  if (AlienBrain) AlienBrain->SetBrainActivity(false);
}

void Alien::SetRandomSkin() {
  if (SkinMaterials.empty() || !AlienRenderer) return;
  AlienRenderer->SetMaterial(CustomClassExtensions::GetRandomFromList(SkinMaterials));
}

// Moves only the visual, in its local space, to a height of _liftHeight; DropVisual brings it back
// to 0.
void Alien::LiftVisual() {
  if (Visual) tween::LocalMoveY(engine::Ref<engine::GameObject>(&Visual->gameObject()), _liftHeight, _liftTime)
                  .SetEase(tween::Ease::Linear);
}

void Alien::DropVisual() {
  if (Visual) tween::LocalMoveY(engine::Ref<engine::GameObject>(&Visual->gameObject()), 0.0f, _dropTime)
                  .SetEase(tween::Ease::Linear);
}

// Works on VisualMid, whereas the lift and the drop move Visual.
void Alien::ShrinkVisual() {
  if (ShrinkFeedBack) ShrinkFeedBack->Play();
  if (VisualMid) tween::Scale(engine::Ref<engine::GameObject>(&VisualMid->gameObject()), glm::vec3(0.0f), _shrinkTime)
                     .SetEase(tween::Ease::Linear);
}

}  // namespace game
