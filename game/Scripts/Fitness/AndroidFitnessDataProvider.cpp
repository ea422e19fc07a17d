#include "Scripts/Fitness/AndroidFitnessDataProvider.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Fitness/FitnessPermission.h"
#include "Scripts/Manager/AndroidPermisionChecker.h"
#include "engine/Log.h"

namespace game {

bool AndroidFitnessDataProvider::IsPermissionAuthorized() const {
  return AndroidPermisionChecker::IsPermissionAuthorized(RequiredFitnessPermission());
}

void AndroidFitnessDataProvider::Init() {
  SetIsInitialized(true);
  if (!_stepCounterController.IsStepCounterPresent())
    engine::Log::Error("[AndroidFitnessDataProvider] Step counter is not present on this device!");
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  const ServerData* mirror = storage ? storage->ServerData.Get() : nullptr;
  const PlayerFitnessInfo* info = mirror && mirror->Player.PlayerFitnessInfo ? &*mirror->Player.PlayerFitnessInfo : nullptr;
  _caloriesCounterController.Init(info ? static_cast<float>(info->Height) : 0.0f,
                                  info ? static_cast<float>(info->Weight) : 0.0f);
}

}  // namespace game
