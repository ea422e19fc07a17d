#pragma once
// The one door to the in-memory mirror of the backend (`ServerData`) and the device's settings
// (`PersistentData`). Without a designer-set `ServerData` it makes one, with its catalog and
// inventory, under its own object, which survives scene loads.
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Core/MonoSingleton.h"
#include "engine/Ref.h"

namespace game {

class LocalDataStorage : public MonoSingleton<LocalDataStorage> {
 public:
  game::PersistentData PersistentData;       // made by Init
  engine::Ref<game::ServerData> ServerData;  // designer-set, else made by Init

  // Drops the recorded hub notifications whose timer has ended; the kept ones stay in order.
  void CheckRelevantHubRecords();

  // Where the settings learn whether the device runs AR: the AR manager (Manager/XRManager) gives
  // its answer here, as this folder does not know it; unknown until it does.
  static void SetArCompatibilitySource(game::PersistentData::ArCompatibility source);

 protected:
  void Init() override;

 private:
  void CreateServerData();
};

}  // namespace game
