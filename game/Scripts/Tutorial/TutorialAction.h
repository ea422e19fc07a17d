#pragma once
// One step's behaviour inside a tutorial's overlay: told to start by the tutorial player, it drives
// the screen, hears the player's taps or the game's events, and raises OnActionFinished when its
// step is done. The shared operations: scene look-ups that leave the tutorial when they find
// nothing, placing overlay objects, the next tap, a time-out for a wait, and the projectile checks
// of the fight's steps.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Tutorial/TutorialPlayer.h"
#include "engine/All.h"

namespace game {

class GunProjectile;
class PlayerEntity;

class TutorialAction : public engine::Component {
 public:
  engine::Event<> OnActionFinished;

  virtual void Init(TutorialPlayer& tutorialPlayer);
  virtual void StartAction() = 0;
  // Called by the player once the step reported done, before the next step starts.
  virtual void Exit() = 0;

  void OnActionFinishedInvoke();
  // A look-up of Init found nothing, and the tutorial was left: the step must not start.
  bool Abandoned() const { return _abandoned; }

  // Whether any of the projectiles is flying (its object active).
  static bool IsBulletInAir(const std::vector<engine::Ref<GunProjectile>>& projectiles);
  // Whether one of the projectiles has passed more than a metre behind the player.
  static bool HasPlayerDodgedProjectile(const std::vector<engine::Ref<GunProjectile>>& projectiles,
                                        const PlayerEntity& player, bool& playerDodged);
  // The projectile flies, farther from the player than the offset, in the half-space behind them.
  static bool IsProjectileBehindPlayer(const engine::Transform& player, const engine::Transform& projectile,
                                       float offsetDistance);

 protected:
  // The first active component of type T in the loaded scenes; when there is none, the error is
  // logged and the tutorial left unrecorded (the step would have nothing to work on).
  template <class T>
  engine::Ref<T> GetComponentReference() {
    auto found = engine::FindObjectOfType<T>();
    if (!found) ReportMissing("T");
    return found;
  }

  // Shows the object and puts it at the position (world space of the canvas).
  static void InitTutorialObject(engine::Component& component, const glm::vec3& position);
  static void InitTutorialObject(engine::GameObject& object, const glm::vec3& position);
  // The middle of a control's rectangle in world space, whatever its pivot (else its position).
  static glm::vec3 CentreOf(const engine::Component& control);
  // Shows an overlay part (a cut-out, a tap animation, an invisible button) over the control.
  template <class Part, class Control>
  static void PlaceOver(const engine::Ref<Part>& part, const engine::Ref<Control>& control) {
    if (part && control) InitTutorialObject(part->gameObject(), CentreOf(*control));
  }
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
  }
  template <class T>
  static void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
  }
  // A routine (the caller starts it) that waits a frame, so that the tap which led here is not
  // counted, and then hands the next tap to the handler, once.
  engine::Routine BindNextTap(std::function<void()> handler);
  void UnbindNextTap() { _nextTap.Disconnect(); }

  // Leaves the tutorial unrecorded unless the step stops waiting within the seconds.
  void StartWaitTimeOut(const std::string& waitingFor, double seconds);
  void StopWaitTimeOut();
  // Leaves the tutorial unrecorded, saying why.
  void Abandon(const std::string& why);

  engine::Ref<TutorialPlayer> _tutorialPlayer;

 private:
  void ReportMissing(const std::string& typeName);

  engine::Connection _nextTap;
  bool _abandoned = false;
};

}  // namespace game
