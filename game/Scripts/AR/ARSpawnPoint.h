#pragma once
// A spawn beacon: a portal standing on the floor through which the alien enters. It is placed
// closed with its trigger area off, opened when the player chooses it, and turned off when another
// is chosen or the fight starts.
#include <string>

#include "Scripts/Scriptables/ScaleSettings.h"
#include "anim/Animator.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace game {

class ARSpawnTriggerArea;
class SpawnBeconFeedBackController;

class ARSpawnPoint : public engine::Component {
 public:
  static constexpr const char* ANIM_ACTIVE = "Active";
  static constexpr const char* TEMPLATE_NAME = "SpawnBeacon";

  // Designer-set.
  ScaleSettings _sizes;
  engine::Ref<SpawnBeconFeedBackController> _feedbackController;
  engine::Ref<engine::GameObject> _beconParent;
  engine::Ref<engine::GameObject> _interactBox;
  engine::Ref<engine::GameObject> _overLapBox;
  engine::Ref<anim::Animator> _beaconNormalAnimator;
  engine::Ref<anim::Animator> _beaconInvasionAnimator;
  engine::Ref<ARSpawnTriggerArea> _trigger;

  const engine::Ref<engine::GameObject>& Beacon() const { return _beconParent; }
  bool HasPlayer() const { return _hasPlayer; }
  void SetHasPlayer(bool hasPlayer) { _hasPlayer = hasPlayer; }
  void SetTriggerArea(bool on);
  void SetBeaconVisual(bool isInvasionOn);
  void SetBeaconActive();
  void FacePortalsToPlayer();
  void SelectPortal();
  void TurnOffSpawn();

  // The shipped beacon: its first child is the overlap box whose scale sizes the placer's check.
  static engine::Template CreateTemplate();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _hasPlayer = false;
  bool _isInvasionOn = false;
  engine::Ref<ARSpawnTriggerArea> _listenedTrigger;
};

}  // namespace game
