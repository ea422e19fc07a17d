/*
 * Reads and writes the rows of one account: keyed data, item stacks, item instances and the
 * counters on the account row itself. Each method binds the account and turns result columns into
 * records by position, so a column list and the code that reads it must change together. Methods
 * that write call Written first, which raises the account's version; DeleteAccount does not, as
 * the version goes with the row. A lookup that finds no row returns nullopt, and only
 * TakeInstanceId turns that into an exception.
 */
#include <stdexcept>

#include "PlayerRows.h"
#include "server/Database.h"

namespace server {

namespace {

// Expects the columns in the order of kInstanceColumns. A null time_end or charge_points leaves
// its field unset, which stays distinct from an empty text or zero charge points.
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

// Reads the six columns that Stacks and Stack both select, in that order; the braces also rely on
// the order of the fields in StackRecord.
StackRecord StackFrom(const Statement& row) {
  return StackRecord{row.Text(0), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)), row.Int(3) != 0,
                     row.Int(4) != 0, row.Text(5)};
}

constexpr const char* kInstanceColumns =
    "instance_id, friendly_id, durability, new_instance, favourite, time_obtained, time_end, charge_points";

// The statements for one table. get takes the account and key, all takes the account, and put
// takes account, key and value, then the time of update where the table has one.
struct KeyedSql {
  const char* get;
  const char* all;
  const char* put;
};

// The rules' own state has no time of update. A row is updated where it is rather than replaced, which
// would rewrite its key's index too: fewer pages for each commit to write.
const KeyedSql& Sql(KeyedTable table) {
  // Picked by the enum's value, so the entries must stand in the order of KeyedTable. The
  // player_state queries select '' in place of a time, which lets Get and All read the same
  // columns from each table.
  static const std::array<KeyedSql, 3> sql = {{
      {"SELECT value, last_updated FROM read_only_data WHERE account = ? AND key = ?",
       "SELECT key, value, last_updated FROM read_only_data WHERE account = ?",
       "INSERT INTO read_only_data (account, key, value, last_updated) VALUES (?, ?, ?, ?) "
       "ON CONFLICT (account, key) DO UPDATE SET value = excluded.value, last_updated = excluded.last_updated"},
      {"SELECT value, last_updated FROM user_data WHERE account = ? AND key = ?",
       "SELECT key, value, last_updated FROM user_data WHERE account = ?",
       "INSERT INTO user_data (account, key, value, last_updated) VALUES (?, ?, ?, ?) "
       "ON CONFLICT (account, key) DO UPDATE SET value = excluded.value, last_updated = excluded.last_updated"},
      {"SELECT value, '' FROM player_state WHERE account = ? AND key = ?",
       "SELECT key, value, '' FROM player_state WHERE account = ?",
       "INSERT INTO player_state (account, key, value) VALUES (?, ?, ?) "
       "ON CONFLICT (account, key) DO UPDATE SET value = excluded.value"},
  }};
  return sql[static_cast<std::size_t>(table)];
}

}  // namespace

// Several writes through one object count as one change: three Put calls take version 7 to 8, not
// to 10. The flag is set after the update has run, so a failed update is tried again at the next
// write.
void SqlPlayerRows::Written() {
  if (_versionRaised) return;
  _db.Prepare("UPDATE accounts SET version = version + 1 WHERE id = ?").Bind(1, _account).Run();
  _versionRaised = true;
}

// No row gives nullopt, while a row with an empty value gives a record: callers can tell the two
// apart.
std::optional<DataRecord> SqlPlayerRows::Get(KeyedTable table, const std::string& key) {
  auto query = _db.Prepare(Sql(table).get);
  query.Bind(1, _account).Bind(2, key);
  if (!query.Step()) return std::nullopt;
  return DataRecord{query.Text(0), query.Text(1)};
}

// The map sorts by key, so the query needs no ORDER BY.
std::map<std::string, DataRecord> SqlPlayerRows::All(KeyedTable table) {
  std::map<std::string, DataRecord> out;
  auto query = _db.Prepare(Sql(table).all);
  query.Bind(1, _account);
  while (query.Step()) out[query.Text(0)] = DataRecord{query.Text(1), query.Text(2)};
  return out;
}

void SqlPlayerRows::Put(KeyedTable table, const std::string& key, const DataRecord& record) {
  Written();
  auto statement = _db.Prepare(Sql(table).put);
  statement.Bind(1, _account).Bind(2, key).Bind(3, record.value);
  // The player_state statement has three placeholders, so there is no fourth to bind. A time given
  // for that table is dropped and reads back as empty text.
  if (table != KeyedTable::State) statement.Bind(4, record.lastUpdated);
  statement.Run();
}

std::vector<StackRecord> SqlPlayerRows::Stacks() {
  std::vector<StackRecord> out;
  auto query = _db.Prepare(
      "SELECT friendly_id, amount, max_amount, new_item, favourite, time_obtained FROM stacks WHERE account = ? "
      "ORDER BY friendly_id");
  query.Bind(1, _account);
  while (query.Step()) out.push_back(StackFrom(query));
  return out;
}

std::optional<StackRecord> SqlPlayerRows::Stack(const std::string& friendlyId) {
  auto query = _db.Prepare(
      "SELECT friendly_id, amount, max_amount, new_item, favourite, time_obtained FROM stacks "
      "WHERE account = ? AND friendly_id = ?");
  query.Bind(1, _account).Bind(2, friendlyId);
  if (!query.Step()) return std::nullopt;
  return StackFrom(query);
}

// Stores the whole record over the old one and adds nothing up: with 3 stored, putting an amount
// of 5 leaves 5, not 8. To change one field, read the stack first and put it back complete.
void SqlPlayerRows::PutStack(const StackRecord& stack) {
  Written();
  _db.Prepare(
        "INSERT INTO stacks (account, friendly_id, amount, max_amount, new_item, favourite, time_obtained) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account, friendly_id) DO UPDATE SET amount = excluded.amount, "
        "max_amount = excluded.max_amount, new_item = excluded.new_item, favourite = excluded.favourite, "
        "time_obtained = excluded.time_obtained")
      .Bind(1, _account)
      .Bind(2, stack.friendlyId)
      .Bind(3, std::int64_t{stack.amount})
      .Bind(4, std::int64_t{stack.maxAmount})
      .Bind(5, std::int64_t{stack.isNew})
      .Bind(6, std::int64_t{stack.favourite})
      .Bind(7, stack.timeObtained)
      .Run();
}

// Removing a stack that is not there is no error, but it raises the version all the same.
void SqlPlayerRows::RemoveStack(const std::string& friendlyId) {
  Written();
  _db.Prepare("DELETE FROM stacks WHERE account = ? AND friendly_id = ?").Bind(1, _account).Bind(2, friendlyId).Run();
}

std::vector<InstanceRecord> SqlPlayerRows::Instances() {
  // Built once, at the first call, and kept for the life of the process, as is the text in
  // Instance.
  static const std::string sql =
      std::string("SELECT ") + kInstanceColumns + " FROM instances WHERE account = ? ORDER BY instance_id";
  std::vector<InstanceRecord> out;
  auto query = _db.Prepare(sql.c_str());
  query.Bind(1, _account);
  while (query.Step()) out.push_back(InstanceFrom(query));
  return out;
}

std::optional<InstanceRecord> SqlPlayerRows::Instance(std::int64_t instanceId) {
  static const std::string sql =
      std::string("SELECT ") + kInstanceColumns + " FROM instances WHERE account = ? AND instance_id = ?";
  auto query = _db.Prepare(sql.c_str());
  query.Bind(1, _account).Bind(2, instanceId);
  if (!query.Step()) return std::nullopt;
  return InstanceFrom(query);
}

// A plain insert with no conflict clause, unlike PutStack: the ID should be one the account does
// not use yet, such as one from TakeInstanceId.
void SqlPlayerRows::AddInstance(const InstanceRecord& instance) {
  Written();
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
}

// Writes only what can change in an instance: a different friendlyId or timeObtained in the record
// is ignored. Returns false when the account has no such instance, though the version is raised
// even then.
bool SqlPlayerRows::UpdateInstance(const InstanceRecord& instance) {
  Written();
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
  // Counts the rows of the latest statement, so nothing may run between the update and this line.
  // Written also updates a row, which is why it has to come first.
  return _db.Changes() > 0;
}

void SqlPlayerRows::RemoveInstance(std::int64_t instanceId) {
  Written();
  _db.Prepare("DELETE FROM instances WHERE account = ? AND instance_id = ?").Bind(1, _account).Bind(2, instanceId).Run();
}

std::optional<std::int64_t> SqlPlayerRows::NextInstanceId() {
  auto next = _db.Prepare("SELECT next_instance_id FROM accounts WHERE id = ?");
  next.Bind(1, _account);
  if (!next.Step()) return std::nullopt;
  return next.Int(0);
}

// Hands out the stored number and moves it on: with 41 stored it returns 41 and leaves 42. The
// read and the write are separate statements, so both must run in one transaction, or two callers
// could take the same ID.
std::int64_t SqlPlayerRows::TakeInstanceId() {
  const auto next = NextInstanceId();
  if (!next) throw std::invalid_argument("the account is gone");
  SetNextInstanceId(*next + 1);
  return *next;
}

// Sets the number as given, without comparing it to the stored one; a lower number would make
// TakeInstanceId hand out used IDs again.
void SqlPlayerRows::SetNextInstanceId(std::int64_t next) {
  Written();
  _db.Prepare("UPDATE accounts SET next_instance_id = ? WHERE id = ?").Bind(1, next).Bind(2, _account).Run();
}

// nullopt means that the account row is gone, not that the inventory was never updated.
std::optional<std::string> SqlPlayerRows::InventoryUpdated() {
  auto query = _db.Prepare("SELECT inventory_updated FROM accounts WHERE id = ?");
  query.Bind(1, _account);
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

void SqlPlayerRows::SetInventoryUpdated(const std::string& when) {
  Written();
  _db.Prepare("UPDATE accounts SET inventory_updated = ? WHERE id = ?").Bind(1, when).Bind(2, _account).Run();
}

void SqlPlayerRows::DeleteAccount() {
  // Everything else the account owns goes with it (ON DELETE CASCADE).
  _db.Prepare("DELETE FROM accounts WHERE id = ?").Bind(1, _account).Run();
}

// Both values come from one row, so they belong together. The player ID matters because a deleted
// account's row ID can return: an equal version alone would not show that it is still the same
// account.
std::optional<std::pair<std::int64_t, std::string>> SqlPlayerRows::Version() {
  auto query = _db.Prepare("SELECT version, player_id FROM accounts WHERE id = ?");
  query.Bind(1, _account);
  if (!query.Step()) return std::nullopt;
  return std::pair(query.Int(0), query.Text(1));
}

}  // namespace server
