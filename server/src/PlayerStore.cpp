#include "server/PlayerStore.h"

#include <algorithm>
#include <stdexcept>

#include "PlayerRows.h"
#include "protocol/JsonCodec.h"

namespace server {

namespace {

// The store's own texts: members found in any letter case, others passed over, null as absent.
constexpr protocol::JsonReadOptions kStoredReading{false, false, true, 0};

// A time the store wrote (the call's time, formatted); one it cannot read goes out as the earliest.
protocol::UtcTime StoredTime(const std::string& text) {
  return protocol::ParseIsoDateTime(text).value_or(protocol::UtcTime{});
}

std::shared_ptr<protocol::ItemInstanceProperty> InstanceOf(const InstanceRecord& r) {
  const bool chargeable = r.timeEnd.has_value() || r.chargePoints.has_value();
  std::shared_ptr<protocol::ItemInstanceProperty> out;
  if (chargeable) {
    auto charged = std::make_shared<protocol::ChargeableInstanceProperty>();
    if (r.timeEnd) charged->TimeEnd = StoredTime(*r.timeEnd);
    charged->ChargePoints = static_cast<float>(r.chargePoints.value_or(0.0));
    out = std::move(charged);
  } else {
    out = std::make_shared<protocol::ItemInstanceProperty>();
  }
  out->InstanceID = static_cast<int>(r.instanceId);
  out->Durability = static_cast<float>(r.durability);
  out->NewInstance = r.isNew;
  out->Favourite = r.favourite;
  out->TimeObtained = StoredTime(r.timeObtained);
  return out;
}

}  // namespace

PlayerStore::PlayerStore(std::unique_ptr<PlayerRows> rows, StagedPlayerRows* staged, UtcTime now)
    : _rows(std::move(rows)), _staged(staged), _now(protocol::FormatIsoDateTime(now)) {}

PlayerStore::PlayerStore(Database& db, std::int64_t account, UtcTime now)
    : PlayerStore(std::make_unique<SqlPlayerRows>(db, account), nullptr, now) {}

PlayerStore PlayerStore::Staged(Database& db, std::int64_t account, UtcTime now) {
  auto rows = std::make_unique<StagedPlayerRows>(db, account);
  StagedPlayerRows* staged = rows.get();
  return PlayerStore(std::move(rows), staged, now);
}

PlayerStore::~PlayerStore() = default;
PlayerStore::PlayerStore(PlayerStore&&) noexcept = default;

StagedPlayerRows& PlayerStore::StagedRows() const {
  if (!_staged) throw std::logic_error("the player's store is not staged");
  return *_staged;
}

bool PlayerStore::Changed() const { return StagedRows().Changed(); }
bool PlayerStore::StillCurrent() const { return StagedRows().StillCurrent(); }
void PlayerStore::Apply() { StagedRows().Apply(); }

std::optional<DataRecord> PlayerStore::ReadOnlyData(const std::string& key) const {
  if (key == kInstancesKey) return DataRecord{InstancesView().dump(), InventoryUpdated()};
  if (key == kSizesKey) return DataRecord{SizesView().dump(), InventoryUpdated()};
  return _rows->Get(KeyedTable::ReadOnly, key);
}

std::map<std::string, DataRecord> PlayerStore::AllReadOnlyData() const {
  std::map<std::string, DataRecord> out = _rows->All(KeyedTable::ReadOnly);
  for (const char* derived : {kInstancesKey, kSizesKey}) out[derived] = *ReadOnlyData(derived);
  return out;
}

void PlayerStore::SetReadOnlyData(const std::string& key, const nlohmann::json& value) {
  if (key == kInstancesKey) throw std::invalid_argument("\"InventoryItemInstances\" is derived from the inventory");
  nlohmann::json stored = value;
  if (key == kSizesKey) {
    if (!value.is_object()) throw std::invalid_argument("\"InventorySizes\" must be an object");
    stored.erase("StackablesSpaces");
  }
  _rows->Put(KeyedTable::ReadOnly, key, {stored.dump(), _now});
}

std::optional<DataRecord> PlayerStore::UserData(const std::string& key) const {
  return _rows->Get(KeyedTable::User, key);
}

std::map<std::string, DataRecord> PlayerStore::AllUserData() const { return _rows->All(KeyedTable::User); }

void PlayerStore::SetUserData(const std::string& key, const std::string& jsonText) {
  _rows->Put(KeyedTable::User, key, {jsonText, _now});
}

std::vector<StackRecord> PlayerStore::Stacks() const { return _rows->Stacks(); }

std::optional<StackRecord> PlayerStore::Stack(const std::string& friendlyId) const {
  return _rows->Stack(friendlyId);
}

void PlayerStore::PutStack(const StackRecord& stack) {
  if (stack.amount <= 0) {
    _rows->RemoveStack(stack.friendlyId);
  } else {
    StackRecord stored = stack;
    if (stored.timeObtained.empty()) stored.timeObtained = _now;
    _rows->PutStack(stored);
  }
  TouchInventory();
}

std::vector<InstanceRecord> PlayerStore::Instances() const { return _rows->Instances(); }

std::optional<InstanceRecord> PlayerStore::Instance(std::int64_t instanceId) const {
  return _rows->Instance(instanceId);
}

InstanceRecord PlayerStore::AddInstance(InstanceRecord instance) {
  instance.instanceId = _rows->TakeInstanceId();
  if (instance.timeObtained.empty()) instance.timeObtained = _now;
  _rows->AddInstance(instance);
  TouchInventory();
  return instance;
}

void PlayerStore::UpdateInstance(const InstanceRecord& instance) {
  if (!_rows->UpdateInstance(instance)) throw std::invalid_argument("no instance " + std::to_string(instance.instanceId));
  TouchInventory();
}

void PlayerStore::RemoveInstance(std::int64_t instanceId) {
  _rows->RemoveInstance(instanceId);
  TouchInventory();
}

protocol::PlayerInventoryInstances PlayerStore::InstancesRecord() const {
  std::vector<protocol::InventoryItemProperties> items;
  auto instances = Instances();
  std::stable_sort(instances.begin(), instances.end(),
                   [](const auto& a, const auto& b) { return a.friendlyId < b.friendlyId; });
  for (const auto& instance : instances) {
    if (items.empty() || items.back().FriendlyId != instance.friendlyId)
      items.push_back({instance.friendlyId, std::vector<std::shared_ptr<protocol::ItemInstanceProperty>>{}});
    items.back().Instances->push_back(InstanceOf(instance));
  }
  return {std::move(items)};
}

protocol::PlayerInventorySizes PlayerStore::SizesRecord() const {
  protocol::PlayerInventorySizes sizes;
  sizes.InventoryTypeSizes.emplace();
  if (const auto record = _rows->Get(KeyedTable::ReadOnly, kSizesKey)) {
    const auto stored = nlohmann::json::parse(record->value, nullptr, false);
    protocol::JsonReadError error(kStoredReading);
    if (stored.is_object() && !JsonRead(stored, static_cast<protocol::DefaultInventorySizes&>(sizes), error))
      throw std::runtime_error("the stored \"InventorySizes\" cannot be read: " + error.Text());
    if (!sizes.InventoryTypeSizes) sizes.InventoryTypeSizes.emplace();
  }
  std::vector<protocol::StackableItemSpaceSize> spaces;
  for (const auto& stack : Stacks())
    spaces.emplace_back(stack.friendlyId, stack.amount, stack.maxAmount, stack.isNew, stack.favourite,
                        StoredTime(stack.timeObtained));
  sizes.StackablesSpaces = std::move(spaces);
  return sizes;
}

nlohmann::json PlayerStore::InstancesView() const { return nlohmann::json(JsonWrite(InstancesRecord())); }

nlohmann::json PlayerStore::SizesView() const { return nlohmann::json(JsonWrite(SizesRecord())); }

std::optional<nlohmann::json> PlayerStore::State(const std::string& key) const {
  const auto record = _rows->Get(KeyedTable::State, key);
  if (!record) return std::nullopt;
  return nlohmann::json::parse(record->value);
}

void PlayerStore::SetState(const std::string& key, const nlohmann::json& value) {
  _rows->Put(KeyedTable::State, key, {value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), ""});
}

void PlayerStore::DeleteAccount() {
  _rows->DeleteAccount();
  _deleted = true;
}

void PlayerStore::TouchInventory() { _rows->SetInventoryUpdated(_now); }

std::string PlayerStore::InventoryUpdated() const { return _rows->InventoryUpdated().value_or(_now); }

}  // namespace server
