#pragma once
// An asynchronous push operation as the main thread sees it: running, then completed, successfully
// or faulted with a message. It completes on the main thread, in a later frame than it began.
#include <memory>
#include <string>

namespace push {

class Task {
 public:
  bool IsCompleted() const { return _completed; }
  bool IsFaulted() const { return _completed && !_error.empty(); }
  const std::string& Error() const { return _error; }

  // The client's side.
  void Complete(std::string error = {}) {
    _error = std::move(error);
    _completed = true;
  }

 private:
  bool _completed = false;
  std::string _error;
};

template <class T>
class ValueTask : public Task {
 public:
  const T& Result() const { return _result; }
  void Complete(T result, std::string error = {}) {
    _result = std::move(result);
    Task::Complete(std::move(error));
  }

 private:
  T _result{};
};

}  // namespace push
