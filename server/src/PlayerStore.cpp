#include "server/PlayerStore.h"

#include <algorithm>
#include <stdexcept>

#include "server/Database.h"

namespace server {

namespace {

std::optional<DataRecord> Record(Statement& query) {
  if (!query.Step()) return std::nullopt;
  return DataRecord{query.Text(0), query.Text(1)};
}

InstanceRecord InstanceFrom(const Statement& row) {
  InstanceRecord r;
  r.instanceId = row.Int(0);
  r.friendlyId = row.Text(1);
  r.durability = row.Real(2);
  r.isNew = row.Int(3) != 0;
  r.favourite = row.Int(4) != 0;
  r.timeObtained = row.Text(5);
  if (!row.IsNull(6)) r.timeEnd = row.Text(6);
  if (!row.IsNull(7)) r.chargePoints = row.Real(7);
  return r;
}

StackRecord StackFrom(const Statement& row) {
  return StackRecord{row.Text(0), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)), row.Int(3) != 0,
                     row.Int(4) != 0, row.Text(5)};
}

nlohmann::json InstanceJson(const InstanceRecord& r) {
  const bool chargeable = r.timeEnd.has_value() || r.chargePoints.has_value();
  nlohmann::json out = {{"$type", chargeable ? "ChargeableInstanceProperty" : "ItemInstanceProperty"},
                        {"InstanceID", r.instanceId},
                        {"Durability", r.durability},
                        {"NewInstance", r.isNew},
                        {"Favourite", r.favourite},
                        {"TimeObtained", r.timeObtained}};
  if (chargeable) {
    out["TimeEnd"] = r.timeEnd ? nlohmann::json(*r.timeEnd) : nlohmann::json(nullptr);
    out["ChargePoints"] = r.chargePoints.value_or(0.0);
  }
  return out;
}

constexpr const char* kInstanceColumns =
    "instance_id, friendly_id, durability, new_instance, favourite, time_obtained, time_end, charge_points";

}  // namespace

PlayerStore::PlayerStore(Database& db, std::int64_t account, UtcTime now)
    : _db(db), _account(account), _now(protocol::FormatIsoDateTime(now)) {}

std::optional<DataRecord> PlayerStore::ReadOnlyData(const std::string& key) const {
  if (key == kInstancesKey) return DataRecord{InstancesView().dump(), InventoryUpdated()};
  if (key == kSizesKey) return DataRecord{SizesView().dump(), InventoryUpdated()};
  auto query = _db.Prepare("SELECT value, last_updated FROM read_only_data WHERE account = ? AND key = ?");
  query.Bind(1, _account).Bind(2, key);
  return Record(query);
}

std::map<std::string, DataRecord> PlayerStore::AllReadOnlyData() const {
  std::map<std::string, DataRecord> out;
  auto query = _db.Prepare("SELECT key, value, last_updated FROM read_only_data WHERE account = ?");
  query.Bind(1, _account);
  while (query.Step()) out[query.Text(0)] = DataRecord{query.Text(1), query.Text(2)};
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
  _db.Prepare("INSERT OR REPLACE INTO read_only_data (account, key, value, last_updated) VALUES (?, ?, ?, ?)")
      .Bind(1, _account)
      .Bind(2, key)
      .Bind(3, stored.dump())
      .Bind(4, _now)
      .Run();
}

std::optional<DataRecord> PlayerStore::UserData(const std::string& key) const {
  auto query = _db.Prepare("SELECT value, last_updated FROM user_data WHERE account = ? AND key = ?");
  query.Bind(1, _account).Bind(2, key);
  return Record(query);
}

std::map<std::string, DataRecord> PlayerStore::AllUserData() const {
  std::map<std::string, DataRecord> out;
  auto query = _db.Prepare("SELECT key, value, last_updated FROM user_data WHERE account = ?");
  query.Bind(1, _account);
  while (query.Step()) out[query.Text(0)] = DataRecord{query.Text(1), query.Text(2)};
  return out;
}

void PlayerStore::SetUserData(const std::string& key, const std::string& jsonText) {
  _db.Prepare("INSERT OR REPLACE INTO user_data (account, key, value, last_updated) VALUES (?, ?, ?, ?)")
      .Bind(1, _account)
      .Bind(2, key)
      .Bind(3, jsonText)
      .Bind(4, _now)
      .Run();
}

std::vector<StackRecord> PlayerStore::Stacks() const {
  std::vector<StackRecord> out;
  auto query = _db.Prepare(
      "SELECT friendly_id, amount, max_amount, new_item, favourite, time_obtained FROM stacks WHERE account = ? "
      "ORDER BY friendly_id");
  query.Bind(1, _account);
  while (query.Step()) out.push_back(StackFrom(query));
  return out;
}

std::optional<StackRecord> PlayerStore::Stack(const std::string& friendlyId) const {
  auto query = _db.Prepare(
      "SELECT friendly_id, amount, max_amount, new_item, favourite, time_obtained FROM stacks "
      "WHERE account = ? AND friendly_id = ?");
  query.Bind(1, _account).Bind(2, friendlyId);
  if (!query.Step()) return std::nullopt;
  return StackFrom(query);
}

void PlayerStore::PutStack(const StackRecord& stack) {
  if (stack.amount <= 0) {
    _db.Prepare("DELETE FROM stacks WHERE account = ? AND friendly_id = ?").Bind(1, _account).Bind(2, stack.friendlyId).Run();
  } else {
    _db.Prepare(
          "INSERT OR REPLACE INTO stacks (account, friendly_id, amount, max_amount, new_item, favourite, time_obtained) "
          "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, _account)
        .Bind(2, stack.friendlyId)
        .Bind(3, std::int64_t{stack.amount})
        .Bind(4, std::int64_t{stack.maxAmount})
        .Bind(5, std::int64_t{stack.isNew})
        .Bind(6, std::int64_t{stack.favourite})
        .Bind(7, stack.timeObtained.empty() ? _now : stack.timeObtained)
        .Run();
  }
  TouchInventory();
}

std::vector<InstanceRecord> PlayerStore::Instances() const {
  static const std::string sql =
      std::string("SELECT ") + kInstanceColumns + " FROM instances WHERE account = ? ORDER BY instance_id";
  std::vector<InstanceRecord> out;
  auto query = _db.Prepare(sql.c_str());
  query.Bind(1, _account);
  while (query.Step()) out.push_back(InstanceFrom(query));
  return out;
}

std::optional<InstanceRecord> PlayerStore::Instance(std::int64_t instanceId) const {
  static const std::string sql =
      std::string("SELECT ") + kInstanceColumns + " FROM instances WHERE account = ? AND instance_id = ?";
  auto query = _db.Prepare(sql.c_str());
  query.Bind(1, _account).Bind(2, instanceId);
  if (!query.Step()) return std::nullopt;
  return InstanceFrom(query);
}

InstanceRecord PlayerStore::AddInstance(InstanceRecord instance) {
  auto next = _db.Prepare("SELECT next_instance_id FROM accounts WHERE id = ?");
  next.Bind(1, _account);
  if (!next.Step()) throw std::invalid_argument("the account is gone");
  instance.instanceId = next.Int(0);
  _db.Prepare("UPDATE accounts SET next_instance_id = next_instance_id + 1 WHERE id = ?").Bind(1, _account).Run();
  if (instance.timeObtained.empty()) instance.timeObtained = _now;
  _db.Prepare(
        "INSERT INTO instances (account, instance_id, friendly_id, durability, new_instance, favourite, time_obtained, "
        "time_end, charge_points) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, _account)
      .Bind(2, instance.instanceId)
      .Bind(3, instance.friendlyId)
      .Bind(4, instance.durability)
      .Bind(5, std::int64_t{instance.isNew})
      .Bind(6, std::int64_t{instance.favourite})
      .Bind(7, instance.timeObtained)
      .Bind(8, instance.timeEnd)
      .Bind(9, instance.chargePoints)
      .Run();
  TouchInventory();
  return instance;
}

void PlayerStore::UpdateInstance(const InstanceRecord& instance) {
  _db.Prepare(
        "UPDATE instances SET durability = ?, new_instance = ?, favourite = ?, time_end = ?, charge_points = ? "
        "WHERE account = ? AND instance_id = ?")
      .Bind(1, instance.durability)
      .Bind(2, std::int64_t{instance.isNew})
      .Bind(3, std::int64_t{instance.favourite})
      .Bind(4, instance.timeEnd)
      .Bind(5, instance.chargePoints)
      .Bind(6, _account)
      .Bind(7, instance.instanceId)
      .Run();
  if (_db.Changes() == 0) throw std::invalid_argument("no instance " + std::to_string(instance.instanceId));
  TouchInventory();
}

void PlayerStore::RemoveInstance(std::int64_t instanceId) {
  _db.Prepare("DELETE FROM instances WHERE account = ? AND instance_id = ?").Bind(1, _account).Bind(2, instanceId).Run();
  TouchInventory();
}

nlohmann::json PlayerStore::InstancesView() const {
  nlohmann::json items = nlohmann::json::array();
  auto instances = Instances();
  std::stable_sort(instances.begin(), instances.end(),
                   [](const auto& a, const auto& b) { return a.friendlyId < b.friendlyId; });
  for (const auto& instance : instances) {
    if (items.empty() || items.back()["FriendlyId"] != instance.friendlyId)
      items.push_back({{"FriendlyId", instance.friendlyId}, {"Instances", nlohmann::json::array()}});
    items.back()["Instances"].push_back(InstanceJson(instance));
  }
  return {{"Items", items}};
}

nlohmann::json PlayerStore::SizesView() const {
  nlohmann::json sizes = {{"InventoryTypeSizes", nlohmann::json::array()}};
  auto query = _db.Prepare("SELECT value FROM read_only_data WHERE account = ? AND key = ?");
  query.Bind(1, _account).Bind(2, std::string_view(kSizesKey));
  if (query.Step()) {
    auto stored = nlohmann::json::parse(query.Text(0), nullptr, false);
    if (stored.is_object()) sizes.update(stored);
  }
  nlohmann::json spaces = nlohmann::json::array();
  for (const auto& stack : Stacks())
    spaces.push_back({{"FriendlyId", stack.friendlyId},
                      {"Space", {{"Min", stack.amount}, {"Max", stack.maxAmount}}},
                      {"NewItem", stack.isNew},
                      {"Favourite", stack.favourite},
                      {"TimeObtained", stack.timeObtained}});
  sizes["StackablesSpaces"] = spaces;
  return sizes;
}

std::optional<nlohmann::json> PlayerStore::State(const std::string& key) const {
  auto query = _db.Prepare("SELECT value FROM player_state WHERE account = ? AND key = ?");
  query.Bind(1, _account).Bind(2, key);
  if (!query.Step()) return std::nullopt;
  return nlohmann::json::parse(query.Text(0));
}

void PlayerStore::SetState(const std::string& key, const nlohmann::json& value) {
  _db.Prepare("INSERT OR REPLACE INTO player_state (account, key, value) VALUES (?, ?, ?)")
      .Bind(1, _account)
      .Bind(2, key)
      .Bind(3, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
      .Run();
}

void PlayerStore::DeleteAccount() {
  // Everything else the account owns goes with it (ON DELETE CASCADE).
  _db.Prepare("DELETE FROM accounts WHERE id = ?").Bind(1, _account).Run();
}

void PlayerStore::TouchInventory() {
  _db.Prepare("UPDATE accounts SET inventory_updated = ? WHERE id = ?").Bind(1, _now).Bind(2, _account).Run();
}

std::string PlayerStore::InventoryUpdated() const {
  auto query = _db.Prepare("SELECT inventory_updated FROM accounts WHERE id = ?");
  query.Bind(1, _account);
  return query.Step() ? query.Text(0) : _now;
}

}  // namespace server
