#pragma once
// Multicast events: a list of handlers, called in the order they were added. Adding a handler twice
// calls it twice, removing takes one occurrence off (the last added), raising calls the list as it
// was at the raise, and raising with no listener does nothing. A handler whose owner object is gone
// is never called, and a throwing handler is logged without stopping the ones after it. `Subscribe`
// hands out a scoped connection that takes its handler off when it goes.
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Connection.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

namespace detail {

struct HandlerKey {
  const void* owner = nullptr;
  std::type_index type = typeid(void);
  std::array<unsigned char, 16> bytes{};
  std::uint64_t connection = 0;

  template <class F>
  static HandlerKey Of(const void* owner, F f) {
    static_assert(sizeof(F) <= 16, "handler pointer too large");
    HandlerKey k;
    k.owner = owner;
    k.type = typeid(F);
    std::memcpy(k.bytes.data(), &f, sizeof(F));
    return k;
  }
  bool operator==(const HandlerKey& o) const {
    return owner == o.owner && type == o.type && bytes == o.bytes && connection == o.connection;
  }
};

template <class T>
std::weak_ptr<const Object> LifeOf(const T* owner) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<const Object*>(owner)->weak_from_this();
  } else {
    return {};
  }
}

std::uint64_t NextConnectionId();
void ReportHandlerFailure(const char* what);

}  // namespace detail

template <class... Args>
class Event {
  struct Entry {
    detail::HandlerKey key;
    std::function<void(Args...)> fn;
    std::weak_ptr<const Object> life;
    bool tracked = false;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

 public:
  Event() : _entries(std::make_shared<Entries>()) {}

  template <class T>
  void Add(T* owner, void (T::*fn)(Args...)) {
    Push(detail::HandlerKey::Of(owner, fn), [owner, fn](Args... a) { (owner->*fn)(a...); },
         detail::LifeOf(owner), std::is_base_of_v<Object, T>);
  }
  template <class T>
  void Add(const T* owner, void (T::*fn)(Args...) const) {
    Push(detail::HandlerKey::Of(owner, fn), [owner, fn](Args... a) { (owner->*fn)(a...); },
         detail::LifeOf(owner), std::is_base_of_v<Object, T>);
  }
  void Add(void (*fn)(Args...)) { Push(detail::HandlerKey::Of(nullptr, fn), fn, {}, false); }

  template <class T>
  void Remove(T* owner, void (T::*fn)(Args...)) {
    Erase(detail::HandlerKey::Of(owner, fn));
  }
  template <class T>
  void Remove(const T* owner, void (T::*fn)(Args...) const) {
    Erase(detail::HandlerKey::Of(owner, fn));
  }
  void Remove(void (*fn)(Args...)) { Erase(detail::HandlerKey::Of(nullptr, fn)); }

  // A handler identified by the returned id; with an owner it is skipped once the owner is gone.
  std::uint64_t Connect(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    detail::HandlerKey key;
    key.connection = detail::NextConnectionId();
    Push(key, std::move(fn), owner ? owner->weak_from_this() : std::weak_ptr<const Object>{},
         owner != nullptr);
    return key.connection;
  }
  void Disconnect(std::uint64_t connection) { Erase(ConnectionKey(connection)); }

  // The handler stays until the returned connection goes or disconnects; with an owner it is also
  // skipped once the owner is gone.
  [[nodiscard]] Connection Subscribe(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    const std::uint64_t id = Connect(std::move(fn), owner);
    return Connection([entries = std::weak_ptr<Entries>(_entries), id] {
      if (auto alive = entries.lock()) EraseFrom(*alive, ConnectionKey(id));
    });
  }
  template <class T>
  [[nodiscard]] Connection Subscribe(T* owner, void (T::*fn)(Args...)) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return Subscribe([owner, fn](Args... a) { (owner->*fn)(a...); }, owner);
    } else {
      return Subscribe([owner, fn](Args... a) { (owner->*fn)(a...); });
    }
  }

  bool HasListeners() const { return !_entries->empty(); }
  std::size_t ListenerCount() const { return _entries->size(); }
  void Clear() {
    for (auto& e : *_entries) e->removed = true;
    _entries->clear();
  }

  void Invoke(Args... args) const {
    if (_entries->empty()) return;
    const Entries snapshot = *_entries;
    for (const auto& e : snapshot) {
      if (e->tracked) {
        auto owner = e->life.lock();
        if (!owner || owner->IsGone()) continue;
        if (e->removed && owner->IsDestroyRequested()) continue;
      }
      try {
        e->fn(args...);
      } catch (const std::exception& ex) {
        detail::ReportHandlerFailure(ex.what());
      } catch (...) {
        detail::ReportHandlerFailure("unknown exception");
      }
    }
  }

 private:
  void Push(detail::HandlerKey key, std::function<void(Args...)> fn, std::weak_ptr<const Object> life,
            bool tracked) {
    auto e = std::make_shared<Entry>();
    e->key = key;
    e->fn = std::move(fn);
    e->life = std::move(life);
    e->tracked = tracked;
    _entries->push_back(std::move(e));
  }
  static detail::HandlerKey ConnectionKey(std::uint64_t connection) {
    detail::HandlerKey key;
    key.connection = connection;
    return key;
  }
  static void EraseFrom(Entries& entries, const detail::HandlerKey& key) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if ((*it)->key == key) {
        (*it)->removed = true;
        entries.erase(std::next(it).base());
        return;
      }
    }
  }
  void Erase(const detail::HandlerKey& key) { EraseFrom(*_entries, key); }

  std::shared_ptr<Entries> _entries;
};

}  // namespace engine
