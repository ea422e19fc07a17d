#pragma once
// What a driver call came to: done, or failed with a message that says why, for a test or a
// scripted session to report.
#include <ostream>
#include <string>
#include <utility>

namespace ui {

class Outcome {
 public:
  static Outcome Done() { return Outcome(true, {}); }
  static Outcome Failed(std::string message) { return Outcome(false, std::move(message)); }
  // Failed only because something else lies over the widget now (a pop-up): a later frame may
  // uncover it.
  static Outcome Covered(std::string message) { return Outcome(false, std::move(message), true); }

  bool ok() const { return _ok; }
  explicit operator bool() const { return _ok; }
  const std::string& message() const { return _message; }
  bool covered() const { return _covered; }

  friend std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << (o._ok ? std::string("done") : "failed: " + o._message);
  }

 private:
  Outcome(bool ok, std::string message, bool covered = false)
      : _ok(ok), _message(std::move(message)), _covered(covered) {}
  bool _ok;
  std::string _message;
  bool _covered;
};

// A value read from a widget, or why it could not be read. No conversion to bool, so that a reading
// of false is never taken for a failure or the other way round.
template <class T>
class Reading {
 public:
  static Reading Of(T value) { return Reading(std::move(value), {}, true); }
  static Reading Failed(std::string error) { return Reading(T{}, std::move(error), false); }

  bool ok() const { return _ok; }
  // T{} when the reading failed.
  const T& value() const { return _value; }
  T value_or(T fallback) const { return _ok ? _value : std::move(fallback); }
  const std::string& error() const { return _error; }

 private:
  Reading(T value, std::string error, bool ok) : _value(std::move(value)), _error(std::move(error)), _ok(ok) {}
  T _value;
  std::string _error;
  bool _ok;
};

}  // namespace ui
