#include "Scripts/Core/Data/Local/LocalDataStorage.h"

#include <algorithm>
#include <optional>

#include "Scripts/Manager/XRManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

namespace {
// The AR manager's answer once its check has ended; unknown while it has not, or while there is no
// AR manager (a settings read never creates one).
std::optional<bool> DeviceArCompatibility() {
  if (!XRManager::Exist()) return std::nullopt;
  const XRManager* xr = XRManager::Instance();
  if (!xr || !xr->IsCompatibilityKnown()) return std::nullopt;
  return xr->IsCompatible();
}
}  // namespace

void LocalDataStorage::Init() {
  PersistentData = game::PersistentData(DeviceArCompatibility);
  game::PersistentData::ForgetStoredTestingMark();
  CheckRelevantHubRecords();
  if (!ServerData) CreateServerData();
}

void LocalDataStorage::CheckRelevantHubRecords() {
  auto records = PersistentData.RecordedHubs();
  if (!records) return;
  const engine::UtcTime now = engine::Time::UtcNow();
  std::erase_if(*records, [now](const RecordedHub& record) { return record.Item3 < now; });
  PersistentData.SetRecordedHubs(*records);
}

void LocalDataStorage::CreateServerData() {
  const auto self = engine::RefTo(&gameObject());
  ServerData = engine::GameObject::Create("ServerData", self)->AddComponent<game::ServerData>();
  ServerData->Catalog = engine::GameObject::Create("CatalogHandler", self)->AddComponent<CatalogHandler>();
  ServerData->Inventory = engine::GameObject::Create("InventoryHandler", self)->AddComponent<InventoryHandler>();
}

}  // namespace game
