#pragma once
// A component that answers clip events: it binds its operations to the event names the clips use,
// and the animator on the same object calls them when a clip passes the event's time.
#include <functional>
#include <map>
#include <string>

namespace anim {

class ClipEventReceiver {
 public:
  virtual ~ClipEventReceiver() = default;

  // Returns whether this receiver has an operation of that name (and so ran it).
  bool ReceiveClipEvent(const std::string& function) {
    const auto it = _operations.find(function);
    if (it == _operations.end()) return false;
    it->second();
    return true;
  }

 protected:
  void BindClipEvent(const std::string& function, std::function<void()> operation) {
    _operations[function] = std::move(operation);
  }

 private:
  std::map<std::string, std::function<void()>> _operations;
};

}  // namespace anim
