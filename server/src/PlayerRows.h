#pragma once
// The rows of one player's data under PlayerStore's rules: straight in the store (SqlPlayerRows),
// or staged in memory over a read snapshot (StagedPlayerRows), checked and applied in the writer
// later, so that a cloud function's reads and rules need not hold the one writer.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/PlayerStore.h"

namespace server {

class Database;

enum class KeyedTable { ReadOnly, User, State };

class PlayerRows {
 public:
  virtual ~PlayerRows() = default;
  virtual std::optional<DataRecord> Get(KeyedTable table, const std::string& key) = 0;
  virtual std::map<std::string, DataRecord> All(KeyedTable table) = 0;
  virtual void Put(KeyedTable table, const std::string& key, const DataRecord& record) = 0;
  virtual std::vector<StackRecord> Stacks() = 0;  // by friendly ID
  virtual std::optional<StackRecord> Stack(const std::string& friendlyId) = 0;
  virtual void PutStack(const StackRecord& stack) = 0;  // a positive amount, its time set
  virtual void RemoveStack(const std::string& friendlyId) = 0;
  virtual std::vector<InstanceRecord> Instances() = 0;  // by instance ID
  virtual std::optional<InstanceRecord> Instance(std::int64_t instanceId) = 0;
  virtual void AddInstance(const InstanceRecord& instance) = 0;
  // Its durability, flags and charge; false when there is no such instance.
  virtual bool UpdateInstance(const InstanceRecord& instance) = 0;
  virtual void RemoveInstance(std::int64_t instanceId) = 0;
  virtual std::int64_t TakeInstanceId() = 0;  // throws std::invalid_argument when the account is gone
  virtual std::optional<std::string> InventoryUpdated() = 0;
  virtual void SetInventoryUpdated(const std::string& when) = 0;
  virtual void DeleteAccount() = 0;
};

// On the connection of the thread's open transaction. The first write of each raises the account's
// version, which tells a staged call that read the player before that its reads are out of date.
class SqlPlayerRows final : public PlayerRows {
 public:
  SqlPlayerRows(Database& db, std::int64_t account) : _db(db), _account(account) {}

  std::optional<DataRecord> Get(KeyedTable table, const std::string& key) override;
  std::map<std::string, DataRecord> All(KeyedTable table) override;
  void Put(KeyedTable table, const std::string& key, const DataRecord& record) override;
  std::vector<StackRecord> Stacks() override;
  std::optional<StackRecord> Stack(const std::string& friendlyId) override;
  void PutStack(const StackRecord& stack) override;
  void RemoveStack(const std::string& friendlyId) override;
  std::vector<InstanceRecord> Instances() override;
  std::optional<InstanceRecord> Instance(std::int64_t instanceId) override;
  void AddInstance(const InstanceRecord& instance) override;
  bool UpdateInstance(const InstanceRecord& instance) override;
  void RemoveInstance(std::int64_t instanceId) override;
  std::int64_t TakeInstanceId() override;
  std::optional<std::string> InventoryUpdated() override;
  void SetInventoryUpdated(const std::string& when) override;
  void DeleteAccount() override;

  void SetNextInstanceId(std::int64_t next);
  // The account's version and player ID (IDs of deleted accounts return, player IDs do not); none
  // when there is no such account.
  std::optional<std::pair<std::int64_t, std::string>> Version();
  std::optional<std::int64_t> NextInstanceId();

 private:
  void Written();
  Database& _db;
  std::int64_t _account;
  bool _versionRaised = false;
};

// Reads each table of the player once, from the open snapshot, and keeps the call's writes in
// memory. StillCurrent and Apply run later, inside a write transaction: the writes are applied
// only while the account's version is the one the snapshot showed.
class StagedPlayerRows final : public PlayerRows {
 public:
  StagedPlayerRows(Database& db, std::int64_t account);

  std::optional<DataRecord> Get(KeyedTable table, const std::string& key) override;
  std::map<std::string, DataRecord> All(KeyedTable table) override;
  void Put(KeyedTable table, const std::string& key, const DataRecord& record) override;
  std::vector<StackRecord> Stacks() override;
  std::optional<StackRecord> Stack(const std::string& friendlyId) override;
  void PutStack(const StackRecord& stack) override;
  void RemoveStack(const std::string& friendlyId) override;
  std::vector<InstanceRecord> Instances() override;
  std::optional<InstanceRecord> Instance(std::int64_t instanceId) override;
  void AddInstance(const InstanceRecord& instance) override;
  bool UpdateInstance(const InstanceRecord& instance) override;
  void RemoveInstance(std::int64_t instanceId) override;
  std::int64_t TakeInstanceId() override;
  std::optional<std::string> InventoryUpdated() override;
  void SetInventoryUpdated(const std::string& when) override;
  void DeleteAccount() override;

  bool Changed() const;
  bool StillCurrent();
  void Apply();

 private:
  struct Keyed {
    std::optional<std::map<std::string, DataRecord>> rows;  // none until read
    std::set<std::string> written;
  };
  std::map<std::string, DataRecord>& Load(KeyedTable table);
  std::map<std::string, StackRecord>& LoadStacks();
  std::map<std::int64_t, InstanceRecord>& LoadInstances();

  SqlPlayerRows _sql;  // on whichever connection is open: the snapshot, then the writer
  std::optional<std::pair<std::int64_t, std::string>> _version;  // as the snapshot showed it
  std::optional<std::int64_t> _nextInstanceId;
  std::optional<std::string> _inventoryUpdated;
  bool _accountWritten = false;
  bool _deleted = false;
  std::array<Keyed, 3> _keyed;
  std::optional<std::map<std::string, StackRecord>> _stacks;
  std::set<std::string> _writtenStacks;
  std::optional<std::map<std::int64_t, InstanceRecord>> _instances;
  std::set<std::int64_t> _writtenInstances;
  std::set<std::int64_t> _addedInstances;
};

}  // namespace server
