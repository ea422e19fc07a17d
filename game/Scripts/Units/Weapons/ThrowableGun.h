#pragma once
// The player's third slot: an unseen thrower that holds one throwable in front of the camera. The
// player drags the held throwable on the drag plane and lets it go with a flick; the flick becomes a
// quadratic curve through a start, a raised middle and an end point, carried on beyond the end,
// that the throwable flies. Each throw spends one throwable and brings the next one a second later.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "Scripts/Units/Weapons/BaseThrowable.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "engine/Camera.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "physics/Collider.h"
#include "physics/LayerMask.h"
#include "physics/RaycastHit.h"

namespace game {

class ThrowableGun : public BaseWeapon {
 public:
  static constexpr const char* TWEEN_ID_SPAWN_AMMO = "SpawnAmmo";
  static constexpr const char* WEB_ITEM = "weapon_web_normal";
  static constexpr const char* EXPLOSIVE_ITEM = "weapon_explosive";

  struct GrabbedPoint {
    bool IsValid = false;
    glm::vec3 GrabPoint{0.0f};
    GrabbedPoint(bool isValid, const glm::vec3& grabPoint) : IsValid(isValid), GrabPoint(grabPoint) {}
  };

  // Designer-set.
  physics::LayerMask _pointColliderLayer = physics::kAllLayers;  // the drag plane's layers
  float _followSpeed = 10.0f;
  float _forceMultiplier = 6.0f;   // throw force per unit of finger speed
  float _heightMultiplier = 0.5f;  // the curve's middle raised per unit of force
  float _curveInfluence = 5.0f;    // sideways shift of a charged throw's end point
  float _minimumForce = 1.0f;
  float _minimumDot = 0.2f;
  glm::vec3 _helpInfluence{0.0f};  // per-axis pull of the end point toward the alien, each 0 to 1
  float _helpRadius = 2.0f;
  float _extrapolation = 2.0f;  // the curve parameter where the path ends (1 is the end point)
  int _points = 10;

  const std::optional<ThrowableTemplate>& SelectedAmmoPrefab() const { return _selectedAmmoPrefab; }
  const engine::Ref<BaseThrowable>& Ammo() const { return _ammo; }
  bool IsDragging() const { return _isDragging; }

  engine::Event<bool> OnMovingItem;  // a drag started (true) or ended (false)
  engine::Event<> OnThrown;
  engine::Event<const engine::Ref<BaseThrowable>&> OnAmmoSlotted;

  // Chooses the kind and brings one into the hand when the inventory has one.
  void SlotAmmo(const ThrowableTemplate& projectile);
  // Drops the held throwable and cancels a pending re-arm.
  void RemoveSlottedAmmo();
  void OnPointerStarted();
  void OnPointerCanceled();
  void SpawnAmmo();
  // The average finger movement's length times the force multiplier.
  float Force() const;
  bool HasPrefabAmmo() const { return _selectedAmmoPrefab.has_value(); }
  bool HasFirePoint() const { return FirePoint() != nullptr; }
  GrabbedPoint GetPointerPosition() const;
  bool IsOnPointerCollider() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void StartDragging();
  void StopDragging();
  void Reset();
  void Throw();
  bool HandleAmmoCount();
  std::optional<physics::RaycastHit> PointerHit() const;
  static std::optional<std::string> ItemOf(ThrowableType kind);

  std::optional<ThrowableTemplate> _selectedAmmoPrefab;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<BaseThrowable> _ammo;
  engine::Ref<physics::Collider> _pointerCollider;
  engine::Ref<engine::GameObject> _start;
  engine::Ref<engine::GameObject> _mid;
  engine::Ref<engine::GameObject> _end;
  bool _isDragging = false;
};

}  // namespace game
