#pragma once
// A handler's place on an event, owned: it is taken off when the connection is destroyed or asked to
// disconnect, and disconnecting from an event that is already gone does nothing. `Connections` holds
// several; components keep those that should last while they are enabled in `ListenWhileEnabled`.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      _disconnect = std::exchange(other._disconnect, {});
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto disconnect = std::exchange(_disconnect, {})) disconnect();
  }
  bool connected() const { return static_cast<bool>(_disconnect); }

 private:
  std::function<void()> _disconnect;
};

class Connections {
 public:
  Connections& operator+=(Connection connection) {
    _connections.push_back(std::move(connection));
    return *this;
  }
  // Disconnects every handler held, newest first.
  void DisconnectAll() {
    auto held = std::exchange(_connections, {});
    while (!held.empty()) held.pop_back();
  }
  bool empty() const { return _connections.empty(); }
  std::size_t size() const { return _connections.size(); }
  ~Connections() { DisconnectAll(); }

 private:
  std::vector<Connection> _connections;
};

}  // namespace engine
