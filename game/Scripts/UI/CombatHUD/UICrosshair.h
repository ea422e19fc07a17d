#pragma once
// The crosshair: the active weapon's sprite, fully opaque while the player aims at the alien and
// faint otherwise; invisible for a weapon without one.
#include "Scripts/Units/Player/PlayerEntity.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Image.h"

namespace game {

class UICrosshair : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _crossHair;
  float _outOfRangeOpacity = 0.25f;
  float _inRangeOpacity = 1.0f;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void OnWeaponSwapped(const engine::Ref<BaseWeapon>& weapon, bool);
  void OnTargetAlien(bool inRange);
  bool HasSprite() const { return _crossHair && !_crossHair->sprite().empty(); }

  engine::Ref<PlayerEntity> _playerEntity;
};

}  // namespace game
