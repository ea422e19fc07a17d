/*
 * Lets the player drag a slotted throwable and flick it away along a curve. SlotAmmo picks the
 * template and SpawnAmmo places an instance at the fire point; pointer events start and stop the
 * drag, and Update moves the item between them. On release StopDragging chooses Throw or Reset
 * from the flick's direction and force. A throw gives up the item, spends one from the inventory
 * and schedules either the next spawn or the empty event.
 */
#include "Scripts/Units/Weapons/ThrowableGun.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Misc/Bezier.h"
#include "Scripts/Misc/Vector3Extensions.h"
#include "Scripts/Units/Weapons/Grenade.h"
#include "Scripts/Units/Weapons/Web.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "physics/Physics.h"
#include "tween/Tweens.h"

namespace game {

namespace {

InventoryHandler* Inventory() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData || !storage->ServerData->Inventory) return nullptr;
  return storage->ServerData->Inventory.Get();
}

glm::vec2 CursorPosition() {
  return PlayerInputManager::Exist() ? PlayerInputManager::Instance()->CursorPosition() : glm::vec2(0.0f);
}

// The average finger movement, normalised; zero when it is too short to have a direction.
glm::vec2 FlickDirection() {
  const glm::vec2 delta = PlayerInputManager::Exist() ? PlayerInputManager::Instance()->AverageCursorDelta() : glm::vec2(0.0f);
  const float length = glm::length(delta);
  return length > 0.00001f ? delta / length : glm::vec2(0.0f);
}

glm::vec3 NormalisedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

}  // namespace

// The fire point, the pointer plane and the curve markers are found by tag; the markers are
// optional, as Throw tests each before moving it.
void ThrowableGun::Awake() {
  if (auto slot = engine::FindWithTag("ThrowSlot")) FirePoint(&slot->transform());
  if (auto plane = engine::FindWithTag("PointerPlain")) _pointerCollider = plane->GetComponent<physics::Collider>();
  _start = engine::FindWithTag("BezierStart");
  _mid = engine::FindWithTag("BezierMid");
  _end = engine::FindWithTag("BezierEnd");
  _mainCamera = engine::Camera::main();
}

std::optional<std::string> ThrowableGun::ItemOf(ThrowableType kind) {
  switch (kind) {
    case ThrowableType::Web: return WEB_ITEM;
    case ThrowableType::Explosive: return EXPLOSIVE_ITEM;
  }
  return std::nullopt;
}

void ThrowableGun::SlotAmmo(const ThrowableTemplate& projectile) {
  RemoveSlottedAmmo();
  // Must follow RemoveSlottedAmmo, which resets the selection.
  _selectedAmmoPrefab = projectile;
  const auto item = ItemOf(projectile.Kind);
  if (!item) return;
  const InventoryHandler* inventory = Inventory();
  if (inventory && inventory->GetInventoryItemCount(*item) > 0) SpawnAmmo();
}

void ThrowableGun::RemoveSlottedAmmo() {
  if (_ammo) engine::Destroy(_ammo->gameObject());
  _ammo = {};
  // A throw may have left a delayed spawn pending; if it survived, it would add another item after
  // the selection has changed.
  if (tween::IsTweening(TWEEN_ID_SPAWN_AMMO)) tween::Kill(TWEEN_ID_SPAWN_AMMO);
  _selectedAmmoPrefab.reset();
}

void ThrowableGun::SpawnAmmo() {
  if (!_selectedAmmoPrefab || !ItemOf(_selectedAmmoPrefab->Kind)) return;
  const ThrowableTemplate& chosen = *_selectedAmmoPrefab;
  engine::Ref<engine::GameObject> slot = FirePoint() ? engine::Ref<engine::GameObject>(&FirePoint()->gameObject())
                                                     : engine::Ref<engine::GameObject>{};
  auto object = engine::Templates::Instantiate(chosen.Name, slot);
  if (!object) return;
  engine::Ref<BaseThrowable> throwable;
  if (chosen.Kind == ThrowableType::Web)
    throwable = object->GetComponent<Web>();
  else
    throwable = object->GetComponent<Grenade>();
  if (!throwable) {
    engine::Log::Error("[ThrowableGun] The template " + chosen.Name + " does not make a " +
                       (chosen.Kind == ThrowableType::Web ? "Web" : "Grenade"));
    engine::Destroy(object);
    return;
  }
  // Set before Init, because Grenade::Init reads its damage from the stats.
  if (chosen.Stats) throwable->Stats(chosen.Stats);
  const engine::Transform& from = FirePoint() ? *FirePoint() : transform();
  object->transform().SetPosition(from.position());
  object->transform().SetRotation(from.rotation());
  throwable->Init(_mainCamera ? engine::Ref<engine::GameObject>(&_mainCamera->gameObject()) : engine::MainCamera(),
                  OwnerInfo());
  _ammo = throwable;
  OnAmmoSlotted.Invoke(throwable);
}

std::optional<physics::RaycastHit> ThrowableGun::PointerHit() const {
  engine::Ref<engine::Camera> camera = _mainCamera ? _mainCamera : engine::Camera::main();
  if (!camera) return std::nullopt;
  return physics::Physics::Raycast(camera->ScreenPointToRay(CursorPosition()), physics::kInfinity, _pointColliderLayer);
}

ThrowableGun::GrabbedPoint ThrowableGun::GetPointerPosition() const {
  if (auto hit = PointerHit()) return {true, hit->point};
  return {false, glm::vec3(0.0f)};
}

// The pointer counts only when the first collider its ray meets is the plane itself; another
// collider in front of it on the same layers blocks the drag.
bool ThrowableGun::IsOnPointerCollider() const {
  auto hit = PointerHit();
  return hit && _pointerCollider && hit->collider == _pointerCollider;
}

float ThrowableGun::Force() const {
  const glm::vec2 delta = PlayerInputManager::Exist() ? PlayerInputManager::Instance()->AverageCursorDelta() : glm::vec2(0.0f);
  return glm::length(delta) * _forceMultiplier;
}

void ThrowableGun::OnPointerStarted() {
  if (IsOnPointerCollider() && HasFirePoint()) StartDragging();
}

void ThrowableGun::OnPointerCanceled() {
  if (_isDragging) StopDragging();
}

// The fire point is used without a test here, so the caller must have checked it, as
// OnPointerStarted does.
void ThrowableGun::StartDragging() {
  if (!_ammo) return;
  const GrabbedPoint point = GetPointerPosition();
  if (!point.IsValid) return;
  _ammo->transform().SetPosition(point.GrabPoint);
  _ammo->transform().SetRotation(FirePoint()->rotation());
  // Gravity and leftover velocity would pull the item away from the finger while Update places it.
  _ammo->DisableGravity();
  _ammo->ClearVelocities();
  _isDragging = true;
  OnMovingItem.Invoke(true);
}

void ThrowableGun::Update() {
  if (!_isDragging || !_ammo) return;
  const GrabbedPoint point = GetPointerPosition();
  if (!point.IsValid) return;
  // Scaled by frame time so that the follow rate depends little on the frame rate: a speed of 10
  // and a frame of 0.02 s give a factor of 0.2.
  const float t = static_cast<float>(engine::Time::deltaTime()) * _followSpeed;
  _ammo->transform().SetPosition(Vector3Extensions::Slerp(_ammo->transform().position(), point.GrabPoint, t));
}

void ThrowableGun::StopDragging() {
  _isDragging = false;
  const glm::vec2 d = FlickDirection();
  // The direction has length 1 or 0, so the dot product is just its upward part: a flick of (0.6,
  // 0.8) gives 0.8. Sideways or downward flicks score 0 or less.
  if (glm::dot(d, glm::vec2(0.0f, 1.0f)) > _minimumDot && Force() > _minimumForce)
    Throw();
  else
    Reset();
  OnMovingItem.Invoke(false);
}

void ThrowableGun::Reset() {
  if (!_ammo) return;
  _ammo->ClearVelocities();
  const engine::Transform& from = FirePoint() ? *FirePoint() : transform();
  _ammo->transform().SetPosition(from.position());
  _ammo->transform().SetRotation(from.rotation());
}

void ThrowableGun::Throw() {
  if (!_ammo) return;
  const glm::vec3 start = _ammo->transform().position();
  if (_start) _start->transform().SetPosition(start);
  const glm::vec2 d = FlickDirection();
  // Only the sideways part of the flick steers. For d = (0.6, 0.8) the sum is 0.6 along the right
  // and 1 forward, which normalises to about 0.51 and 0.86.
  const glm::vec3 side = transform().rotation() * glm::vec3(d.x, 0.0f, 0.0f);
  const glm::vec3 dir = NormalisedOrZero(side + transform().forward());
  const float force = Force();
  glm::vec3 end = start + dir * force;
  glm::vec3 mid = (start + end) * 0.5f;
  // The middle point lifts the arc in proportion to the force: force 10 with a height multiplier
  // of 0.5 raises it by 5, or by 2.5 for a charged throw.
  mid.y += force * _heightMultiplier * (_ammo->IsCharged() ? 0.5f : 1.0f);
  if (_mid) _mid->transform().SetPosition(mid);
  // A charged throw curves away from the flick's sideways side, along the thrower's own right.
  if (_ammo->IsCharged() && std::abs(d.x) > 0.00001f)
    end -= transform().right() * (d.x > 0.0f ? _curveInfluence : -_curveInfluence);
  // Aim help comes after the curve offset, so the distance is measured from the final end point;
  // the middle point is not recomputed.
  if (auto alien = engine::FindWithTag("Alien")) {
    const glm::vec3 target = alien->transform().position();
    if (glm::distance(end, target) < _helpRadius) {
      // Each axis has its own share of the correction, clamped to 0..1 so the end cannot pass the
      // target: an influence of 0.5 on an axis that is 2 off moves the end by 1.
      end += (target - end) * glm::clamp(_helpInfluence, glm::vec3(0.0f), glm::vec3(1.0f));
      if (_end) _end->transform().SetPosition(end);
    }
  }
  const auto path = Bezier::GetExtrapolatedPath(start, mid, end, 0.0f, _extrapolation, static_cast<float>(_points));
  engine::Ref<BaseThrowable> thrown = _ammo;
  // When no path can be built, the throw still gets one point, the start position.
  thrown->Throw(path.value_or(std::vector<glm::vec3>{start}));
  thrown->gameObject().SetParent({}, true);
  // Released before the next spawn, so that neither a drag nor RemoveSlottedAmmo can touch the
  // item in flight.
  _ammo = {};
  TriggerOnWeaponUsed(engine::Ref<BaseWeapon>(this));
  auto self = Self<ThrowableGun>();
  // Called exactly once per throw, because the check itself spends the item.
  if (HandleAmmoCount()) {
    // The gun may be destroyed during the second of delay, so the callback tests its reference
    // first. The id lets RemoveSlottedAmmo cancel this spawn.
    tween::DelayedCall(1.0, [self] {
      if (self) self->SpawnAmmo();
    }).SetId(TWEEN_ID_SPAWN_AMMO);
  } else {
    tween::DelayedCall(1.0, [self] {
      if (self) self->TriggerAmmoEmptyEvent();
    });
  }
  OnThrown.Invoke();
}

// Tells whether another item should be slotted. During the combat tutorial nothing is spent and
// the answer is true; otherwise one item is taken and the inventory's result must be above 0.
bool ThrowableGun::HandleAmmoCount() {
  const Tutorials* tutorials = Tutorials::Live();
  if (tutorials && tutorials->IsTutorialPlaying(TutorialID::Combat)) return true;
  const auto item = _selectedAmmoPrefab ? ItemOf(_selectedAmmoPrefab->Kind) : std::nullopt;
  // Without a selection or an item name there is nothing to spend; the scheduled SpawnAmmo makes
  // the same test and then does nothing.
  if (!item) return true;
  InventoryHandler* inventory = Inventory();
  return inventory && inventory->ReduceInventoryItem(*item, 1) > 0;
}

}  // namespace game
