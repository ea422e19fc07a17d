#pragma once
// One player's stored data, read and written inside the call's transaction. The inventory has one
// source of truth, the stacks and the instances; the inventory pages and the read-only views
// "InventoryItemInstances" and "InventorySizes".StackablesSpaces are derived from them.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Inventory.h"
#include "server/Clock.h"

namespace server {

class Database;
class PlayerRows;
class StagedPlayerRows;

struct StackRecord {
  std::string friendlyId;
  int amount = 0;
  int maxAmount = 0;
  bool isNew = true;
  bool favourite = false;
  std::string timeObtained{};  // ISO 8601; empty: the call's time
};

struct InstanceRecord {
  std::int64_t instanceId = 0;  // given by the store
  std::string friendlyId;
  double durability = 0.0;
  bool isNew = true;
  bool favourite = false;
  std::string timeObtained{};  // empty: the call's time
  // Set together for chargeable items only.
  std::optional<std::string> timeEnd{};
  std::optional<double> chargePoints{};
};

struct DataRecord {
  std::string value;  // JSON text
  std::string lastUpdated;
};

class PlayerStore {
 public:
  static constexpr const char* kInstancesKey = "InventoryItemInstances";
  static constexpr const char* kSizesKey = "InventorySizes";

  PlayerStore(Database& db, std::int64_t account, UtcTime now);  // use inside a transaction only
  // Reads from the open read snapshot and keeps the writes in memory, so that the rules run without
  // the writer. Inside a write transaction later: StillCurrent tells whether the player is as the
  // snapshot showed, Apply writes what was kept.
  static PlayerStore Staged(Database& db, std::int64_t account, UtcTime now);
  ~PlayerStore();
  PlayerStore(PlayerStore&&) noexcept;
  bool Changed() const;  // staged: whether there is anything to apply
  bool StillCurrent() const;
  void Apply();

  std::optional<DataRecord> ReadOnlyData(const std::string& key) const;
  // Every read-only key with the derived inventory views in place.
  std::map<std::string, DataRecord> AllReadOnlyData() const;
  // "InventoryItemInstances" is derived and refused here; of "InventorySizes" only
  // "InventoryTypeSizes" is kept, the stackables' spaces come from the stacks.
  void SetReadOnlyData(const std::string& key, const nlohmann::json& value);

  std::optional<DataRecord> UserData(const std::string& key) const;
  std::map<std::string, DataRecord> AllUserData() const;
  void SetUserData(const std::string& key, const std::string& jsonText);

  std::vector<StackRecord> Stacks() const;  // by friendly ID
  std::optional<StackRecord> Stack(const std::string& friendlyId) const;
  void PutStack(const StackRecord& stack);  // amount 0 or less removes it
  std::vector<InstanceRecord> Instances() const;  // by instance ID
  std::optional<InstanceRecord> Instance(std::int64_t instanceId) const;
  InstanceRecord AddInstance(InstanceRecord instance);  // gives it the next instance ID
  void UpdateInstance(const InstanceRecord& instance);
  void RemoveInstance(std::int64_t instanceId);

  // The contract's records of the inventory as the client gets it, and their JSON. Throws when the
  // stored sizes cannot be read as that record.
  protocol::PlayerInventoryInstances InstancesRecord() const;
  protocol::PlayerInventorySizes SizesRecord() const;
  nlohmann::json InstancesView() const;
  nlohmann::json SizesView() const;

  // What the rules keep about the player for themselves: never part of the read-only data.
  std::optional<nlohmann::json> State(const std::string& key) const;
  void SetState(const std::string& key, const nlohmann::json& value);

  // Removes the account with everything it owns: data, inventory, sessions and linked IDs.
  void DeleteAccount();
  bool DeletedAccount() const { return _deleted; }

 private:
  PlayerStore(std::unique_ptr<PlayerRows> rows, StagedPlayerRows* staged, UtcTime now);
  void TouchInventory();
  std::string InventoryUpdated() const;
  StagedPlayerRows& StagedRows() const;

  std::unique_ptr<PlayerRows> _rows;
  StagedPlayerRows* _staged;  // the same rows, when staged
  bool _deleted = false;
  std::string _now;
};

}  // namespace server
