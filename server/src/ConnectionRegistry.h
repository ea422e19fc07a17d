#pragma once
// The open connections of the HTTP server, in total and per client address, and which of them
// still wait for a whole request. When a cap is reached a new connection does not simply bounce:
// the connection that has waited longest for its request (idle, or sending one slowly) is closed
// to make room, in the same address when that address is at its cap, else anywhere. Connections
// that have sent a whole request (their call runs, their answer is written, their long poll waits)
// are never closed for room: a client that sends its requests promptly keeps being served.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace server {

class HttpConnection;

struct ConnectionCounts {
  std::size_t open = 0;
  std::size_t waiting = 0;  // for a request, or for the rest of one
};

class ConnectionRegistry {
 public:
  ConnectionRegistry(std::size_t maxTotal, std::size_t maxPerAddress) : _maxTotal(maxTotal), _maxPerAddress(maxPerAddress) {}

  // Counts the connection in, as waiting for its first request, closing another one when a cap
  // is reached. False: every connection at the cap holds a whole request, so this one is refused.
  bool Admit(const std::shared_ptr<HttpConnection>& connection, const std::string& address);
  // The connection has read a whole request and serves it. False: it was closed for room meanwhile.
  bool Serving(const HttpConnection* connection);
  // The connection waits for its next request again (or lingers after a refusal).
  void Waiting(const HttpConnection* connection);
  void Leave(const HttpConnection* connection);  // on its end; nothing when it was never admitted
  void CloseAll();
  ConnectionCounts Counts();

 private:
  using Queue = std::set<std::pair<std::uint64_t, const HttpConnection*>>;  // oldest wait first
  struct Entry {
    std::weak_ptr<HttpConnection> connection;
    std::string address;
    std::uint64_t waitingSince = 0;  // 0: serving
  };
  struct Address {
    std::size_t open = 0;
    Queue waiting;
  };
  void StopWaiting(Entry& entry, const HttpConnection* connection);
  // Takes the connection out of the counts; its socket is closed by the caller, outside the lock.
  std::shared_ptr<HttpConnection> Shed(const HttpConnection* connection);

  std::mutex _mutex;
  std::size_t _maxTotal;
  std::size_t _maxPerAddress;
  std::uint64_t _sequence = 0;
  std::unordered_map<const HttpConnection*, Entry> _open;
  std::map<std::string, Address, std::less<>> _addresses;
  Queue _waiting;
};

}  // namespace server
