#pragma once
// The ammunition bar of the player's projectile guns: the active gun's ammunition over what the
// player had when the guns were given, with the reload look. In the first fight (combat tutorial not
// yet played) the inventory is not spent, so the bar counts the shots itself.
#include <map>

#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"

namespace game {

struct AmmoBarGunRecord {
  int InstanceID = 0;
  engine::Ref<ProjectileGun> Gun;
  int MaxAmmo = 0;
  AmmoBarGunRecord(engine::Ref<ProjectileGun> gun, int instanceId, int maxAmmo)
      : InstanceID(instanceId), Gun(std::move(gun)), MaxAmmo(maxAmmo) {}
};

class AmmoBarUI : public UIProgressBar {
 public:
  // Designer-set.
  engine::Ref<UIElementToggler> _elementToggler;
  engine::Ref<engine::GameObject> _reloadUpperObject;

  void OnWeaponsGiven(const std::vector<engine::Ref<BaseWeapon>>& weapons);
  void OnUpdateBar(const engine::Ref<BaseWeapon>& weaponUsed, bool shoot);
  void OnWeaponRemoved(int slot, int instanceId);
  // False while the active gun reloads, true when it is ready again.
  void SetReload(bool active);

  const std::map<int, AmmoBarGunRecord>& ProjectileGuns() const { return _projectileGuns; }
  int TutorialAmmo() const { return _tutorialAmmo; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Ref<PlayerEntity> _player;
  int _tutorialAmmo = 0;
  bool _tutorialAmmoCounted = false;  // a count of 0 is the end of the count, not "not counted yet"
  std::map<int, AmmoBarGunRecord> _projectileGuns;
  bool _listening = false;
};

}  // namespace game
