#pragma once
// The map scene's fitness counter: every second it adds the new steps, the distance walked along
// the recorded location fixes and the calories to the player's record and checks the two daily
// milestones; every 30 seconds, on a milestone, when the application regains focus and when the map
// is disabled it uploads the record ("UpdateFitnessData"). The periodic upload goes out only when
// something was counted since the last send; a failing upload shows one error pop-up per outage.
#include <functional>
#include <vector>

#include "Scripts/Core/Data/TitleData/FitnessTitleData.h"
#include "Scripts/Fitness/FitnessDistance.h"
#include "backend/BackendError.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "maptiles/LocationManager.h"

namespace game {

class FitnessDataCounter : public engine::Component {
 public:
  static constexpr float ERROR_POPUP_SECONDS = 10.0f;

  float _updateFitnessDataInterval = 1.0f;
  float _updatePlayfabTimeInterval = 30.0f;
  float _minimumMoveDist = 5.0f;  // metres a fix must lie from the last recorded one
  engine::Ref<maptiles::LocationManager> _locationProvider;  // found at creation when not set
  std::vector<GeoPoint> _points;  // the fixes since the last count: at most the last one used and the new ones
  engine::Ref<engine::GameObject> OnFocusNotification;

  void StartFitnessDataUpdating();
  void StopFitnessDataUpdating() { _fitnessCountingEnabled = false; }
  void UploadFitnessData(std::function<void()> onSuccess = {});
  static double CalculateDistance(const std::vector<GeoPoint>& points) { return PathLength(points); }
  // One count.
  void UpdateFitnessData();
  void UpdateMilestoneAmount(FitnessTitleData::MilestoneType type);
  void OnLocationUpdate(const maptiles::Coordinates& coordinates);
  void OnPlayfabError(const backend::BackendError& error);

  bool FitnessCountingEnabled() const { return _fitnessCountingEnabled; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDisable() override;

 private:
  void BindLocation();
  void UnbindLocation();
  void SetFocusNotification(bool shown);

  int _previousCheckStepsValue = 0;
  bool _locationEventBinded = false;
  engine::Connection _locationFix;
  bool _fitnessCountingEnabled = false;
  float _dataUpdateTime = 0.0f;
  float _dataPlayfabUploadTime = 0.0f;
  double _distanceNotCounted = 0.0;    // walked while no steps came; counted with the next steps
  bool _countedSinceUpload = false;    // a count added something since the last send
  bool _uploadErrorShown = false;      // the outage's pop-up is out; cleared by the next success
};

}  // namespace game
