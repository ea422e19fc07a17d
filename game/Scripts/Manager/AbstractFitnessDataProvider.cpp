#include "Scripts/Manager/AbstractFitnessDataProvider.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"

namespace game {

bool AbstractFitnessDataProvider::IsEnabled() const {
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage && storage->PersistentData.FitnessEnabled();
}

}  // namespace game
