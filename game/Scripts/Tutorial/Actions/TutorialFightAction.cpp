/*
 * Gives the fight steps their units, a watch over one alien shot, and the return to the fight's
 * ordinary rules. Init fills the references in turn and stops at the first lookup that abandons
 * the tutorial, so a derived Init has to test Abandoned before using them. WatchShot runs over
 * many frames and reports through the caller's callback, but a watch that ends in Abandon never
 * calls it.
 */
#include "Scripts/Tutorial/Actions/TutorialFightAction.h"

#include <algorithm>

#include "Scripts/UI/CombatHUD/CircularGallery.h"
#include "Scripts/UI/Extentions/Widgets/UIItemButton.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Alien/States/IdleRotationState.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "Scripts/Units/Weapons/GunProjectile.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

void TutorialFightAction::Init(TutorialPlayer& tutorialPlayer) {
  TutorialAction::Init(tutorialPlayer);
  _idleRotationState = GetComponentReference<IdleRotationState>();
  if (Abandoned()) return;
  _playerEntity = GetComponentReference<PlayerEntity>();
  if (Abandoned()) return;
  _alienEntity = GetComponentReference<Alien>();
}

void TutorialFightAction::Exit() {
  StopWaitTimeOut();
  gameObject().SetActive(false);
}

// The steps hold the alien back and the shield down while they explain; whatever they left so
// goes back to the fight's own rules.
void TutorialFightAction::OnDestroy() {
  if (_idleRotationState) {
    _idleRotationState->IsAbleToAttack = true;
    _idleRotationState->PlayDummyAttack = false;
  }
  if (_playerEntity) _playerEntity->BlockingEnabled = true;
}

// Does nothing when the idle-rotation state is missing, so it can be called at any point of a
// step.
void TutorialFightAction::SetAlienAbleToAttack(bool able) {
  if (_idleRotationState) _idleRotationState->IsAbleToAttack = able;
}

// More than a getter: a missing alien, an empty hand and a gun of another kind all give null and
// abandon the tutorial, so callers only have to return.
BaseGun* TutorialFightAction::AlienGun() {
  auto* gun = _alienEntity ? dynamic_cast<BaseGun*>(_alienEntity->ActiveGun().Get()) : nullptr;
  if (!gun) Abandon("the alien's weapon fires no projectiles to dodge or parry");
  return gun;
}

engine::Routine TutorialFightAction::WatchShot(std::function<void(bool playerDodged)> done) {
  // The gun is kept from the start, so the watch follows the weapon that was active then, even if
  // the alien changes it meanwhile.
  const engine::Ref<BaseWeapon> held = _alienEntity ? _alienEntity->ActiveGun() : engine::Ref<BaseWeapon>{};
  if (!AlienGun()) co_return;
  // Shots of an earlier attack still in the air (one dodged a moment ago, behind the player) are
  // not this attack's: they are left out until they come down (a pooled one may fly again).
  std::vector<engine::Ref<GunProjectile>> earlier;
  // Gives the gun's shots without the earlier ones. With A in earlier and A and B listed, it
  // returns B. Once A is inactive it leaves the list, and a later flight of A counts as new.
  const auto projectiles = [held, &earlier] {
    const auto* gun = dynamic_cast<const BaseGun*>(held.Get());
    auto shots = gun ? gun->ShotProjectiles() : std::vector<engine::Ref<GunProjectile>>{};
    std::erase_if(earlier, [](const auto& shot) { return !shot || !shot->gameObject().activeInHierarchy(); });
    std::erase_if(shots, [&](const auto& shot) { return std::find(earlier.begin(), earlier.end(), shot) != earlier.end(); });
    return shots;
  };
  // The list is still empty during this call, so it takes in every shot the gun has out at this
  // moment.
  earlier = projectiles();
  double waited = 0.0;
  while (!IsBulletInAir(projectiles())) {
    if (!held || waited > SHOT_WAIT_SECONDS) {
      Abandon("the alien attacked but its shot never flew");
      co_return;
    }
    co_await engine::NextFrame{};
    waited += engine::Time::deltaTime();
  }
  engine::Log::Info("[" + gameObject().name() + "] The alien's shot is in the air");
  bool playerDodged = false;
  // Ends when the player is gone, when no new shot flies any more, or when one has passed the
  // player. The flag stays false unless the dodge test sets it.
  while (_playerEntity && IsBulletInAir(projectiles()) &&
         !HasPlayerDodgedProjectile(projectiles(), *_playerEntity, playerDodged))
    co_await engine::NextFrame{};
  done(playerDodged);
}

// Views without a button, item or template are skipped. The index is written only on a match: for
// a web in second place it becomes 1, and without a match it keeps its old value.
engine::Ref<ui::RectTransform> TutorialFightAction::GalleryItem(const CircularGallery& gallery,
                                                                const std::string& friendlyId, int& index) {
  for (std::size_t i = 0; i < gallery.Items.size(); ++i) {
    const auto& view = gallery.Items[i];
    const auto button = view ? view->GetComponent<UIItemButton>() : engine::Ref<UIItemButton>{};
    const auto& item = button ? button->InventoryItemInstance : nullptr;
    if (item && item->ItemTemplate && item->ItemTemplate->FriendlyID == friendlyId) {
      index = static_cast<int>(i);
      return view;
    }
  }
  return {};
}

// A cut-out that was not set in the template is passed over.
void TutorialFightAction::Cover(const engine::Ref<ui::RectTransform>& cutout, const ui::RectTransform& view) {
  if (!cutout) return;
  cutout->transform().SetPosition(CentreOf(view));
  cutout->transform().SetLocalScale(view.transform().localScale());
  cutout->SetSizeDelta(view.sizeDelta());
}

}  // namespace game
