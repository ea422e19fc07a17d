#include "Scripts/Fitness/FitnessPermission.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/AndroidPermisionChecker.h"
#include "device/Device.h"
#include "device/PermissionNames.h"

namespace game {

bool IsAndroidApiBelowTen() { return device::Device::sdkInt() < device::permission::kActivityRecognitionApiLevel; }

const char* RequiredFitnessPermission() {
  return IsAndroidApiBelowTen() ? device::permission::kBodySensors : device::permission::kActivityRecognition;
}

bool IsFitnessCountingAuthorized() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage && storage->PersistentData.FitnessEnabled() &&
         AndroidPermisionChecker::IsPermissionAuthorized(RequiredFitnessPermission());
}

}  // namespace game
