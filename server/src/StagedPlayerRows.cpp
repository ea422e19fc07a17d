#include <stdexcept>

#include "PlayerRows.h"

namespace server {

StagedPlayerRows::StagedPlayerRows(Database& db, std::int64_t account) : _sql(db, account), _version(_sql.Version()) {}

std::map<std::string, DataRecord>& StagedPlayerRows::Load(KeyedTable table) {
  auto& keyed = _keyed[static_cast<std::size_t>(table)];
  if (!keyed.rows) keyed.rows = _deleted ? std::map<std::string, DataRecord>{} : _sql.All(table);
  return *keyed.rows;
}

std::map<std::string, StackRecord>& StagedPlayerRows::LoadStacks() {
  if (!_stacks) {
    _stacks.emplace();
    if (!_deleted)
      for (auto& stack : _sql.Stacks()) _stacks->emplace(stack.friendlyId, std::move(stack));
  }
  return *_stacks;
}

std::map<std::int64_t, InstanceRecord>& StagedPlayerRows::LoadInstances() {
  if (!_instances) {
    _instances.emplace();
    if (!_deleted)
      for (auto& instance : _sql.Instances()) _instances->emplace(instance.instanceId, std::move(instance));
  }
  return *_instances;
}

std::optional<DataRecord> StagedPlayerRows::Get(KeyedTable table, const std::string& key) {
  const auto& rows = Load(table);
  const auto found = rows.find(key);
  if (found == rows.end()) return std::nullopt;
  return found->second;
}

std::map<std::string, DataRecord> StagedPlayerRows::All(KeyedTable table) { return Load(table); }

void StagedPlayerRows::Put(KeyedTable table, const std::string& key, const DataRecord& record) {
  auto& rows = Load(table);
  const auto found = rows.find(key);
  // Rewriting a row as it is changes nothing: the writer need not be asked.
  if (found != rows.end() && found->second.value == record.value && found->second.lastUpdated == record.lastUpdated)
    return;
  rows[key] = record;
  _keyed[static_cast<std::size_t>(table)].written.insert(key);
}

std::vector<StackRecord> StagedPlayerRows::Stacks() {
  std::vector<StackRecord> out;
  for (const auto& [id, stack] : LoadStacks()) out.push_back(stack);
  return out;
}

std::optional<StackRecord> StagedPlayerRows::Stack(const std::string& friendlyId) {
  const auto& stacks = LoadStacks();
  const auto found = stacks.find(friendlyId);
  if (found == stacks.end()) return std::nullopt;
  return found->second;
}

void StagedPlayerRows::PutStack(const StackRecord& stack) {
  LoadStacks()[stack.friendlyId] = stack;
  _writtenStacks.insert(stack.friendlyId);
}

void StagedPlayerRows::RemoveStack(const std::string& friendlyId) {
  LoadStacks().erase(friendlyId);
  _writtenStacks.insert(friendlyId);
}

std::vector<InstanceRecord> StagedPlayerRows::Instances() {
  std::vector<InstanceRecord> out;
  for (const auto& [id, instance] : LoadInstances()) out.push_back(instance);
  return out;
}

std::optional<InstanceRecord> StagedPlayerRows::Instance(std::int64_t instanceId) {
  const auto& instances = LoadInstances();
  const auto found = instances.find(instanceId);
  if (found == instances.end()) return std::nullopt;
  return found->second;
}

void StagedPlayerRows::AddInstance(const InstanceRecord& instance) {
  auto& instances = LoadInstances();
  // The store refuses a taken ID in the same way.
  if (!instances.emplace(instance.instanceId, instance).second)
    throw std::runtime_error("sqlite: step: UNIQUE constraint failed: instances.account, instances.instance_id");
  _writtenInstances.insert(instance.instanceId);
  _addedInstances.insert(instance.instanceId);
}

bool StagedPlayerRows::UpdateInstance(const InstanceRecord& instance) {
  auto& instances = LoadInstances();
  const auto found = instances.find(instance.instanceId);
  if (found == instances.end()) return false;
  auto& stored = found->second;
  stored.durability = instance.durability;
  stored.isNew = instance.isNew;
  stored.favourite = instance.favourite;
  stored.timeEnd = instance.timeEnd;
  stored.chargePoints = instance.chargePoints;
  _writtenInstances.insert(instance.instanceId);
  return true;
}

void StagedPlayerRows::RemoveInstance(std::int64_t instanceId) {
  LoadInstances().erase(instanceId);
  _writtenInstances.insert(instanceId);
}

std::int64_t StagedPlayerRows::TakeInstanceId() {
  if (!_nextInstanceId && !_deleted) _nextInstanceId = _sql.NextInstanceId();
  if (!_nextInstanceId) throw std::invalid_argument("the account is gone");
  _accountWritten = true;
  return (*_nextInstanceId)++;
}

std::optional<std::string> StagedPlayerRows::InventoryUpdated() {
  if (!_inventoryUpdated && !_deleted) _inventoryUpdated = _sql.InventoryUpdated();
  return _inventoryUpdated;
}

void StagedPlayerRows::SetInventoryUpdated(const std::string& when) {
  _inventoryUpdated = when;
  _accountWritten = true;
}

void StagedPlayerRows::DeleteAccount() {
  _deleted = true;
  for (auto& keyed : _keyed) keyed = {std::map<std::string, DataRecord>{}, {}};
  _stacks.emplace();
  _instances.emplace();
  _writtenStacks.clear();
  _writtenInstances.clear();
  _addedInstances.clear();
  _nextInstanceId.reset();
  _inventoryUpdated.reset();
  _accountWritten = false;
}

bool StagedPlayerRows::Changed() const {
  if (_deleted || _accountWritten || !_writtenStacks.empty() || !_writtenInstances.empty()) return true;
  for (const auto& keyed : _keyed)
    if (!keyed.written.empty()) return true;
  return false;
}

bool StagedPlayerRows::StillCurrent() { return _sql.Version() == _version; }

void StagedPlayerRows::Apply() {
  if (_deleted) {
    _sql.DeleteAccount();
    return;
  }
  for (std::size_t i = 0; i < _keyed.size(); ++i)
    for (const auto& key : _keyed[i].written) _sql.Put(static_cast<KeyedTable>(i), key, _keyed[i].rows->at(key));
  for (const auto& id : _writtenStacks) {
    const auto found = _stacks->find(id);
    if (found == _stacks->end())
      _sql.RemoveStack(id);
    else
      _sql.PutStack(found->second);
  }
  for (const auto id : _writtenInstances) {
    const auto found = _instances->find(id);
    if (found == _instances->end()) {
      if (!_addedInstances.contains(id)) _sql.RemoveInstance(id);
    } else if (_addedInstances.contains(id)) {
      _sql.AddInstance(found->second);
    } else if (!_sql.UpdateInstance(found->second)) {
      throw std::invalid_argument("no instance " + std::to_string(id));
    }
  }
  if (_accountWritten) {
    if (_nextInstanceId) _sql.SetNextInstanceId(*_nextInstanceId);
    if (_inventoryUpdated) _sql.SetInventoryUpdated(*_inventoryUpdated);
  }
}

}  // namespace server
