#pragma once
// What every pooled component offers its factory: the key of the pool it belongs to, a return
// event that the factory listens to, and the hooks around being taken out and put back.
#include <compare>
#include <optional>
#include <string>
#include <typeindex>

#include "Scripts/Core/Pooling/Poolable/PoolKeys.h"
#include "engine/Event.h"

namespace game {

// A pool key of any key enumeration, with its name for the log.
struct PoolKey {
  std::type_index type = typeid(void);
  int value = 0;
  std::string name;

  template <class E>
  static PoolKey Of(E key) {
    return {typeid(E), static_cast<int>(key), PoolKeyName(key)};
  }
  template <class E>
  std::optional<E> As() const {
    if (type != typeid(E)) return std::nullopt;
    return static_cast<E>(value);
  }
  bool operator==(const PoolKey& o) const { return type == o.type && value == o.value; }
  bool operator<(const PoolKey& o) const { return type != o.type ? type < o.type : value < o.value; }
};

class IPoolable {
 public:
  virtual ~IPoolable() = default;

  engine::Event<IPoolable&> onPoolReturn;

  virtual PoolKey Type() const = 0;
  // False, and nothing changes, for a key of another enumeration than the object's own.
  virtual bool SetType(const PoolKey& key) = 0;
  virtual void ReturnToPool() { onPoolReturn.Invoke(*this); }
  virtual void OnPoolGet() = 0;
  virtual void OnPoolReturn() = 0;
};

}  // namespace game
