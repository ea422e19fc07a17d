#pragma once
// The step of the scanning tutorial, played on the first scanning with AR on: the fight canvas is
// hidden while the narrator explains scanning; after a tap, plane detection goes back on and the
// scanning page shows with the phone animation; the first beacon placed is followed by a tap
// animation until the player chooses it; the step ends as the alignment's count-down starts.
#include "Scripts/Tutorial/TutorialAction.h"
#include "ui/RectTransform.h"

namespace game {

class ARGameCanvasController;
class ARScanningController;
class ARSpawnPoint;

class TutorialScanningAction : public TutorialAction {
 public:
  // Designer-set (the overlay's template).
  float _onTapAnimBeaconYOffset = 3.0f;
  engine::Ref<ui::RectTransform> _onTapAnimation;
  engine::Ref<ui::RectTransform> _movePhoneAnimation;

  void Init(TutorialPlayer& tutorialPlayer) override;
  void StartAction() override;
  void Exit() override {}

  bool FollowsBeacon() const { return _followBeaconPosition; }

 protected:
  void LateUpdate() override;

 private:
  void OnAfterPhoneAnimShown();
  void OnBeaconSpawned();
  void PinTapAnimToBeacon();
  void OnBeaconClicked();
  void OnCountdownStarting(int seconds);

  engine::Ref<ARGameCanvasController> _arGameCanvasController;
  engine::Ref<ARScanningController> _arScanningController;
  engine::Ref<ARSpawnPoint> _spawnedBeaconPoint;
  bool _followBeaconPosition = false;
  engine::Connection _doneSpawning, _spawnChosen, _spawnAligned;
};

}  // namespace game
