#pragma once
// What the cloud-function rules keep for a whole title, shared by all its players (hubs, their
// attacks and invasions): JSON values by key, read and written inside the call's transaction.
//
// Staged, it reads from the open read snapshot and keeps the writes in memory, so that the rules run
// without the writer. Inside a write transaction later, StillCurrent tells whether every entry it
// read (and every range it listed) still holds what the snapshot showed, and Apply writes what was
// kept. Entries are compared by their stored text: the same text reads the same, however often it
// was rewritten meanwhile.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

class Database;

class WorldStore {
 public:
  struct Staged {};
  WorldStore(Database& db, std::string titleId);  // use inside a transaction only
  WorldStore(Database& db, std::string titleId, Staged);

  std::optional<nlohmann::json> Get(const std::string& key) const;
  void Put(const std::string& key, const nlohmann::json& value);
  void Erase(const std::string& key);
  // Every entry whose key starts with prefix, by key.
  std::vector<std::pair<std::string, nlohmann::json>> WithPrefix(const std::string& prefix) const;

  // Staged only.
  bool Changed() const { return !_written.empty(); }
  bool StillCurrent() const;
  void Apply();

 private:
  using Texts = std::vector<std::pair<std::string, std::string>>;  // key and stored text, by key
  std::optional<std::string> ReadText(const std::string& key) const;
  Texts ReadRange(const std::string& prefix) const;
  void Write(const std::string& key, const nlohmann::json& value);
  void Remove(const std::string& key);

  Database& _db;
  std::string _titleId;
  bool _staged = false;
  // As the snapshot showed them: entries (none: absent) and ranges by prefix.
  mutable std::map<std::string, std::optional<std::string>> _read;
  mutable std::map<std::string, Texts> _listed;
  std::map<std::string, std::optional<nlohmann::json>> _written;  // none: erased
};

}  // namespace server
