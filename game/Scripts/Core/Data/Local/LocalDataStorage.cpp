#include "Scripts/Core/Data/Local/LocalDataStorage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

namespace {
PersistentData::ArCompatibility& ArCompatibilitySource() {
  static PersistentData::ArCompatibility source;
  return source;
}

// Asked at each read, so that an AR manager made after the settings still answers.
std::optional<bool> DeviceArCompatibility() {
  const auto& source = ArCompatibilitySource();
  return source ? source() : std::nullopt;
}
}  // namespace

void LocalDataStorage::SetArCompatibilitySource(game::PersistentData::ArCompatibility source) {
  ArCompatibilitySource() = std::move(source);
}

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
