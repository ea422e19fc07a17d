/*
 * Holds what tutorial steps have in common: ending by success or by giving up, waiting for a tap
 * or a time limit, and placing objects. Init stores the tutorial player; after that a step either
 * raises OnActionFinished or goes through Abandon, which passes the reason to that player.
 */
#include "Scripts/Tutorial/TutorialAction.h"

#include <glm/geometric.hpp>

#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/GunProjectile.h"
#include "input/Touch.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

constexpr const char* kWaitTimeOut = "tutorial wait";
// A projectile this far behind the player has been dodged.
constexpr float kDodgeOffset = 1.0f;

}  // namespace

// An overriding Init must call this before any look-up: Abandon reports to the stored player and
// acts once, so a failure found earlier would not reach it.
void TutorialAction::Init(TutorialPlayer& tutorialPlayer) { _tutorialPlayer = tutorialPlayer.Self<TutorialPlayer>(); }

void TutorialAction::OnActionFinishedInvoke() { OnActionFinished.Invoke(); }

void TutorialAction::ReportMissing(const std::string& typeName) {
  engine::Log::Error("[" + gameObject().name() + "] Cannot find " + typeName + ", please investigate!");
  Abandon("a scene object it works on is missing");
}

// The flag is set first so that a repeated call returns at once. The timer and the tap are dropped
// before the player is told, so neither can fire into a tutorial being left.
void TutorialAction::Abandon(const std::string& why) {
  if (_abandoned) return;
  _abandoned = true;
  StopWaitTimeOut();
  _nextTap.Disconnect();
  if (_tutorialPlayer) _tutorialPlayer->Abandon(why);
}

void TutorialAction::InitTutorialObject(engine::Component& component, const glm::vec3& position) {
  InitTutorialObject(component.gameObject(), position);
}

void TutorialAction::InitTutorialObject(engine::GameObject& object, const glm::vec3& position) {
  object.SetActive(true);
  object.transform().SetPosition(position);
}

glm::vec3 TutorialAction::CentreOf(const engine::Component& control) {
  const auto rect = control.GetComponent<ui::RectTransform>();
  if (!rect) return control.transform().position();
  // The rectangle is local to the pivot: 200 by 80 with its pivot in the lower left corner has its
  // centre at (100, 40), which is then taken to world space.
  const glm::vec2 centre = rect->rect().center();
  return control.transform().TransformPoint({centre.x, centre.y, 0.0f});
}

// The handler is taken by value because it has to live in the coroutine while a frame passes,
// after the caller's own copy may be gone.
engine::Routine TutorialAction::BindNextTap(std::function<void()> handler) {
  co_await engine::NextFrame{};
  _nextTap = input::Touch::OnFingerTap().Subscribe(
      [this, handler = std::move(handler)](const input::Finger&) {
        // One tap each: off the event before anything else happens.
        _nextTap.Disconnect();
        handler();
      },
      this);
}

void TutorialAction::StartWaitTimeOut(const std::string& waitingFor, double seconds) {
  // All waits share one timer name, so a new wait replaces the one before it.
  CancelInvoke(kWaitTimeOut);
  Invoke(kWaitTimeOut, seconds, [this, waitingFor, seconds] {
    Abandon("waited " + std::to_string(static_cast<int>(seconds)) + " s for " + waitingFor + " in vain");
  });
}

void TutorialAction::StopWaitTimeOut() { CancelInvoke(kWaitTimeOut); }

bool TutorialAction::IsBulletInAir(const std::vector<engine::Ref<GunProjectile>>& projectiles) {
  for (const auto& projectile : projectiles)
    if (projectile && projectile->gameObject().activeInHierarchy()) return true;
  return false;
}

bool TutorialAction::HasPlayerDodgedProjectile(const std::vector<engine::Ref<GunProjectile>>& projectiles,
                                               const PlayerEntity& player, bool& playerDodged) {
  playerDodged = false;
  for (const auto& projectile : projectiles)
    if (projectile && IsProjectileBehindPlayer(player.transform(), projectile->transform(), kDodgeOffset))
      playerDodged = true;
  return playerDodged;
}

// The distance is the straight line, not the depth behind the player. With the player at the
// origin, forward (0, 0, 1) and offset 1, a projectile at (0, 0, -2) counts, one at (0, 0, -0.5)
// is too near, and one at (3, 0, 0) is level, with a dot product of 0, and does not count.
bool TutorialAction::IsProjectileBehindPlayer(const engine::Transform& player, const engine::Transform& projectile,
                                              float offsetDistance) {
  if (!projectile.gameObject().activeInHierarchy()) return false;
  const glm::vec3 offset = projectile.position() - player.position();
  const float distance = glm::length(offset);
  const glm::vec3 direction = distance > 0.00001f ? offset / distance : glm::vec3(0.0f);
  return distance > offsetDistance && glm::dot(player.forward(), direction) < 0.0f;
}

}  // namespace game
