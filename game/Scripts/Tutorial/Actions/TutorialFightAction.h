#pragma once
// What the combat tutorial's steps share: the units they steer (the alien's idle-rotation state,
// the player, the alien), found when the step starts; the watch of one alien shot, from the moment
// it flies until it is gone or has passed behind the player; and the fight handed back to its
// ordinary rules when the tutorial's overlay goes before its steps gave them back (a step that
// could not go on, the scene left), so that the fight can always be won or lost.
#include <functional>

#include "Scripts/Tutorial/TutorialAction.h"
#include "engine/Routine.h"
#include "ui/RectTransform.h"

namespace game {

class Alien;
class BaseGun;
class CircularGallery;
class IdleRotationState;

class TutorialFightAction : public TutorialAction {
 public:
  // Longest wait for the alien's attack once it may attack, and for its shot to fly once it
  // attacked: an alien that does neither leaves the tutorial unrecorded.
  static constexpr double ATTACK_WAIT_SECONDS = 20.0;
  static constexpr double SHOT_WAIT_SECONDS = 10.0;

  void Init(TutorialPlayer& tutorialPlayer) override;
  // Deactivates the step's own object (its cut-outs and hints go with it).
  void Exit() override;

 protected:
  void OnDestroy() override;

  void SetAlienAbleToAttack(bool able);
  // The alien's active gun, when it fires projectiles; none (and the tutorial left) otherwise.
  BaseGun* AlienGun();
  // A routine (the caller starts and may stop it): waits for one of the alien gun's new projectiles
  // to fly, then until none flies any more or one has passed behind the player, and tells which.
  engine::Routine WatchShot(std::function<void(bool playerDodged)> done);
  // The gallery's view of the item with that friendly ID, the first in index order, and its index.
  static engine::Ref<ui::RectTransform> GalleryItem(const CircularGallery& gallery, const std::string& friendlyId,
                                                    int& index);
  // The cut-out takes the view's place, scale and size.
  static void Cover(const engine::Ref<ui::RectTransform>& cutout, const ui::RectTransform& view);

  engine::Ref<IdleRotationState> _idleRotationState;
  engine::Ref<PlayerEntity> _playerEntity;
  engine::Ref<Alien> _alienEntity;
};

}  // namespace game
