#include "server/WorldStore.h"

#include "server/Database.h"

namespace server {

namespace {

std::string Text(const nlohmann::json& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace

WorldStore::WorldStore(Database& db, std::string titleId) : _db(db), _titleId(std::move(titleId)) {}

WorldStore::WorldStore(Database& db, std::string titleId, Staged) : WorldStore(db, std::move(titleId)) {
  _staged = true;
}

std::optional<std::string> WorldStore::ReadText(const std::string& key) const {
  auto query = _db.Prepare("SELECT value FROM world_state WHERE title = ? AND key = ?");
  query.Bind(1, _titleId).Bind(2, key);
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

WorldStore::Texts WorldStore::ReadRange(const std::string& prefix) const {
  // A range on the primary key rather than LIKE, so that '%' and '_' in a prefix mean themselves.
  auto query = _db.Prepare("SELECT key, value FROM world_state WHERE title = ? AND key >= ? AND key < ? ORDER BY key");
  query.Bind(1, _titleId).Bind(2, prefix).Bind(3, prefix + "\xFF");
  Texts out;
  while (query.Step()) out.emplace_back(query.Text(0), query.Text(1));
  return out;
}

std::optional<nlohmann::json> WorldStore::Get(const std::string& key) const {
  if (_staged) {
    if (const auto written = _written.find(key); written != _written.end()) return written->second;
    auto read = _read.find(key);
    if (read == _read.end()) read = _read.emplace(key, ReadText(key)).first;
    if (!read->second) return std::nullopt;
    return nlohmann::json::parse(*read->second);
  }
  const auto text = ReadText(key);
  if (!text) return std::nullopt;
  return nlohmann::json::parse(*text);
}

void WorldStore::Put(const std::string& key, const nlohmann::json& value) {
  if (_staged)
    _written[key] = value;
  else
    Write(key, value);
}

void WorldStore::Erase(const std::string& key) {
  if (_staged)
    _written[key] = std::nullopt;
  else
    Remove(key);
}

void WorldStore::Write(const std::string& key, const nlohmann::json& value) {
  _db.Prepare("INSERT INTO world_state (title, key, value) VALUES (?, ?, ?) "
              "ON CONFLICT (title, key) DO UPDATE SET value = excluded.value")
      .Bind(1, _titleId)
      .Bind(2, key)
      .Bind(3, Text(value))
      .Run();
}

void WorldStore::Remove(const std::string& key) {
  _db.Prepare("DELETE FROM world_state WHERE title = ? AND key = ?").Bind(1, _titleId).Bind(2, key).Run();
}

std::vector<std::pair<std::string, nlohmann::json>> WorldStore::WithPrefix(const std::string& prefix) const {
  std::map<std::string, nlohmann::json> merged;
  Texts direct;
  const Texts* listed = &direct;
  if (!_staged) {
    direct = ReadRange(prefix);
  } else {
    auto found = _listed.find(prefix);
    if (found == _listed.end()) found = _listed.emplace(prefix, ReadRange(prefix)).first;
    listed = &found->second;
  }
  for (const auto& [key, text] : *listed) merged.emplace(key, nlohmann::json::parse(text));
  // A staged store's own writes in the range over what the snapshot listed.
  for (auto it = _written.lower_bound(prefix); it != _written.end() && it->first.starts_with(prefix); ++it) {
    if (it->second)
      merged[it->first] = *it->second;
    else
      merged.erase(it->first);
  }
  return {merged.begin(), merged.end()};
}

bool WorldStore::StillCurrent() const {
  for (const auto& [key, text] : _read)
    if (ReadText(key) != text) return false;
  for (const auto& [prefix, texts] : _listed)
    if (ReadRange(prefix) != texts) return false;
  return true;
}

void WorldStore::Apply() {
  for (const auto& [key, value] : _written) {
    if (value)
      Write(key, *value);
    else
      Remove(key);
  }
}

}  // namespace server
