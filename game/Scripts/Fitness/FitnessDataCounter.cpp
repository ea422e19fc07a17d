#include "Scripts/Fitness/FitnessDataCounter.h"

#include <cmath>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Screens/Screens.h"
#include "Scripts/Manager/AbstractFitnessDataProvider.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

namespace {

AbstractFitnessDataProvider* Provider() {
  GameManager* manager = GameManager::Exist() ? GameManager::Instance() : nullptr;
  return manager ? manager->FitnessDataProvider() : nullptr;
}

ServerData* Mirror() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage ? storage->ServerData.Get() : nullptr;
}

}  // namespace

void FitnessDataCounter::Awake() {
  if (!_locationProvider) _locationProvider = engine::FindObjectOfType<maptiles::LocationManager>();
  SetFocusNotification(false);
}

void FitnessDataCounter::OnEnable() {
  if (AbstractFitnessDataProvider* provider = Provider(); provider && provider->IsInitialized()) provider->Enable();
  _previousCheckStepsValue = 0;
  BindLocation();
  StartFitnessDataUpdating();
}

void FitnessDataCounter::Start() {
  AbstractFitnessDataProvider* provider = Provider();
  if (provider && provider->IsEnabled() && provider->IsPermissionAuthorized()) {
    provider->Init();
    provider->Enable();
  }
  StartFitnessDataUpdating();
  BindLocation();
}

void FitnessDataCounter::OnDisable() {
  AbstractFitnessDataProvider* provider = Provider();
  PlayFabManager* backend = PlayFabManager::Exist() ? PlayFabManager::Instance() : nullptr;
  if (backend && backend->IsLoggedIn() && provider && provider->IsInitialized()) {
    UploadFitnessData();
    provider->Disable();
  }
  UnbindLocation();
  StopFitnessDataUpdating();
}

void FitnessDataCounter::StartFitnessDataUpdating() {
  _dataUpdateTime = 0.0f;
  _fitnessCountingEnabled = true;
}

void FitnessDataCounter::Update() {
  if (!_fitnessCountingEnabled) return;
  const auto frame = static_cast<float>(engine::Time::deltaTime());
  _dataUpdateTime += frame;
  _dataPlayfabUploadTime += frame;
  if (_dataUpdateTime >= _updateFitnessDataInterval) {
    UpdateFitnessData();
    _dataUpdateTime = 0.0f;
  }
  if (_dataPlayfabUploadTime >= _updatePlayfabTimeInterval) {
    if (_countedSinceUpload) UploadFitnessData();
    _dataPlayfabUploadTime = 0.0f;
  }
}

void FitnessDataCounter::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !_fitnessCountingEnabled) return;
  SetFocusNotification(true);
  UploadFitnessData([self = engine::Ref<FitnessDataCounter>(this)] {
    if (self) self->SetFocusNotification(false);
  });
  _dataPlayfabUploadTime = 0.0f;
}

void FitnessDataCounter::UploadFitnessData(std::function<void()> onSuccess) {
  if (!PlayFabManager::Exist()) return;
  const engine::Ref<FitnessDataCounter> self(this);
  PlayFabManager::Instance()->UploadFitnessData(
      [self, onSuccess] {
        if (self) self->_uploadErrorShown = false;
        if (onSuccess) onSuccess();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnPlayfabError(error);
      },
      [self] {
        if (self) self->_countedSinceUpload = false;
      });
}

void FitnessDataCounter::UpdateFitnessData() {
  // The path is cut back to its last fix at every count, so it stays short while no steps come;
  // the distance walked meanwhile waits for the next steps.
  _distanceNotCounted += CalculateDistance(_points);
  if (_points.size() > 1) _points.erase(_points.begin(), _points.end() - 1);

  AbstractFitnessDataProvider* provider = Provider();
  if (!provider) return;
  const int reading = provider->GetNumberOfStepsWalked();
  if (reading <= _previousCheckStepsValue) return;
  const int steps = reading - _previousCheckStepsValue;
  _previousCheckStepsValue = reading;
  const int distance = static_cast<int>(_distanceNotCounted);
  _distanceNotCounted = 0.0;
  const float calories = provider->GetCaloriesBurned(steps);

  ServerData* mirror = Mirror();
  if (!mirror || !mirror->Player.FitnessData()) {
    engine::Log::Error("[FitnessDataCounter] - There is no fitness record to count into");
    return;
  }
  FitnessData& record = *mirror->Player.FitnessData();
  record.UpdateFitnessData(steps, distance, calories);
  _countedSinceUpload = true;

  const auto& title = mirror->Title.FitnessTitleData;
  if (!title) return;
  const int today = record.StepsToday;
  if (!record.Milestone1TodaySet && today >= title->Milestone1Steps) {
    UpdateMilestoneAmount(FitnessTitleData::MilestoneType::Milestone1);
    record.UpdateMilestones(true, false);
  } else if (!record.Milestone2TodaySet && today >= title->Milestone2Steps) {
    UpdateMilestoneAmount(FitnessTitleData::MilestoneType::Milestone2);
    record.UpdateMilestones(true, true);
  } else {
    return;
  }
  GameplayEvents::OnFitnessMilestoneReachInvoke();
  UploadFitnessData();
}

void FitnessDataCounter::UpdateMilestoneAmount(FitnessTitleData::MilestoneType type) {
  ServerData* mirror = Mirror();
  if (!mirror || !mirror->Player.FitnessData()) return;
  FitnessData& record = *mirror->Player.FitnessData();
  auto& week = type == FitnessTitleData::MilestoneType::Milestone1 ? record.WeeklyMilestones1 : record.WeeklyMilestones2;
  if (!week) week.emplace();
  week->push_back(1);
}

void FitnessDataCounter::OnLocationUpdate(const maptiles::Coordinates& coordinates) {
  const GeoPoint fix{coordinates.latitude, coordinates.longitude};
  if (!_points.empty() && HaversineDistance(_points.back(), fix) < _minimumMoveDist) return;
  _points.push_back(fix);
}

void FitnessDataCounter::OnPlayfabError(const backend::BackendError& error) {
  SetFocusNotification(false);
  engine::Log::Error("[FitnessDataCounter] - " + error.ErrorMessage);
  // The counts stay and go out with the next upload; one pop-up tells the player of the outage.
  _countedSinceUpload = true;
  if (_uploadErrorShown) return;
  _uploadErrorShown = true;
  if (Screens* screens = Screens::Live())
    screens->OpenPopUp(Screens::PopUpType::ErrorPopup, "Something went wrong.", true, ERROR_POPUP_SECONDS);
}

void FitnessDataCounter::BindLocation() {
  if (!_locationProvider || _locationEventBinded) return;
  _locationFix = _locationProvider->onLocationFix.Subscribe(this, &FitnessDataCounter::OnLocationUpdate);
  _locationEventBinded = true;
}

void FitnessDataCounter::UnbindLocation() {
  if (!_locationEventBinded) return;
  _locationFix.Disconnect();
  _locationEventBinded = false;
}

void FitnessDataCounter::SetFocusNotification(bool shown) {
  if (OnFocusNotification) OnFocusNotification->SetActive(shown);
}

}  // namespace game
