#pragma once
// A checked reference to an engine object: empty when never set or once the object is gone.
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(const std::shared_ptr<T>& p) : _owner(p), _raw(p.get()) {}
  // Throws std::bad_weak_ptr for an object nothing owns (one being freed).
  explicit Ref(T* raw) : _raw(raw) {
    if (!raw) return;
    _owner = static_cast<const Object*>(raw)->weak_from_this();
    if (_owner.expired()) throw std::bad_weak_ptr();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _owner(other._owner), _raw(other._raw) {}

  // Objects are made, read and freed on the main thread only, so an owner found alive stays so
  // while it is read: a read takes no hold of its own.
  T* Get() const {
    if (!_raw || _owner.expired() || static_cast<const Object*>(_raw)->IsGone()) return nullptr;
    return _raw;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  template <class U>
  Ref<U> As() const {
    if (T* p = Get()) {
      if (auto* u = dynamic_cast<U*>(p)) return Ref<U>(u);
    }
    return {};
  }

  void Reset() {
    _owner.reset();
    _raw = nullptr;
  }
  // A hold on the object while it is still owned, gone or not.
  std::shared_ptr<T> Lock() const {
    auto owner = _owner.lock();
    if (!owner) return nullptr;
    return std::shared_ptr<T>(std::move(owner), _raw);
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class>
  friend class Ref;
  std::weak_ptr<const Object> _owner;
  T* _raw = nullptr;
};

template <class T>
Ref<T> RefTo(T* raw) {
  return Ref<T>(raw);
}

}  // namespace engine
