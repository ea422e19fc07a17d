/*
 * Limits open connections per address and in total, dropping an idle one to make room for a
 * newcomer. A connection counts as waiting from its admission until Serving, and again after
 * Waiting; only waiting ones can be dropped. One mutex guards the table of open connections and
 * the waiting queues, and connections are closed after it is released.
 */
#include "ConnectionRegistry.h"

#include <vector>

#include "HttpConnection.h"

namespace server {

bool ConnectionRegistry::Admit(const std::shared_ptr<HttpConnection>& connection, const std::string& address) {
  std::shared_ptr<HttpConnection> shed;
  {
    std::lock_guard lock(_mutex);
    auto& from = _addresses[address];
    // An address at its own limit must give up one of its own connections; otherwise the total
    // limit picks from all addresses.
    const Queue& candidates = from.open >= _maxPerAddress ? from.waiting : _waiting;
    if (from.open >= _maxPerAddress || _open.size() >= _maxTotal) {
      if (candidates.empty()) {
        // The lookup above created an entry for a new address, which a refusal must not leave
        // behind.
        if (from.open == 0) _addresses.erase(address);
        return false;
      }
      shed = Shed(candidates.begin()->second);
    }
    const std::uint64_t since = ++_sequence;
    _open[connection.get()] = Entry{connection, address, since};
    // Looked up afresh, because Shed may have erased this address's entry and left the earlier
    // reference dangling.
    auto& counted = _addresses[address];
    ++counted.open;
    counted.waiting.emplace(since, connection.get());
    _waiting.emplace(since, connection.get());
  }
  if (shed) shed->Close();
  return true;
}

bool ConnectionRegistry::Serving(const HttpConnection* connection) {
  std::lock_guard lock(_mutex);
  const auto found = _open.find(connection);
  // False means the connection was already dropped, so the caller can tell it is no longer
  // registered.
  if (found == _open.end()) return false;
  StopWaiting(found->second, connection);
  return true;
}

void ConnectionRegistry::Waiting(const HttpConnection* connection) {
  std::lock_guard lock(_mutex);
  const auto found = _open.find(connection);
  if (found == _open.end()) return;
  // Removes the old queue key first; a second call would otherwise leave a stale one behind.
  StopWaiting(found->second, connection);
  found->second.waitingSince = ++_sequence;
  _addresses[found->second.address].waiting.emplace(found->second.waitingSince, connection);
  _waiting.emplace(found->second.waitingSince, connection);
}

void ConnectionRegistry::Leave(const HttpConnection* connection) {
  std::lock_guard lock(_mutex);
  // A connection dropped earlier is no longer listed, so leaving again does nothing.
  if (_open.contains(connection)) Shed(connection);
}

void ConnectionRegistry::CloseAll() {
  std::vector<std::shared_ptr<HttpConnection>> open;
  {
    std::lock_guard lock(_mutex);
    for (const auto& [key, entry] : _open)
      if (auto alive = entry.connection.lock()) open.push_back(std::move(alive));
  }
  for (const auto& connection : open) connection->Close();
}

ConnectionCounts ConnectionRegistry::Counts() {
  std::lock_guard lock(_mutex);
  return {_open.size(), _waiting.size()};
}

void ConnectionRegistry::StopWaiting(Entry& entry, const HttpConnection* connection) {
  if (entry.waitingSince == 0) return;
  _addresses[entry.address].waiting.erase({entry.waitingSince, connection});
  _waiting.erase({entry.waitingSince, connection});
  entry.waitingSince = 0;
}

// Needs the mutex held and the connection listed. Returns null if the object is already gone.
std::shared_ptr<HttpConnection> ConnectionRegistry::Shed(const HttpConnection* connection) {
  const auto found = _open.find(connection);
  Entry& entry = found->second;
  StopWaiting(entry, connection);
  auto alive = entry.connection.lock();
  const auto address = _addresses.find(entry.address);
  if (--address->second.open == 0) _addresses.erase(address);
  _open.erase(found);
  return alive;
}

}  // namespace server
