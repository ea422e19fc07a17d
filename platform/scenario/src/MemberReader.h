#pragma once
// Reads the members of one JSON object of a scenario, checking each; the first fault throws a
// ParseError whose message names the member (and, through the prefix, the step). Only the parser
// sees the throw: it turns it into the parse result's error.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace scenario::detail {

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MemberReader {
 public:
  MemberReader(const nlohmann::json& object, std::string prefix) : _object(object), _prefix(std::move(prefix)) {}

  // Fails on any member not named in allowed; what names the object in that message.
  void AllowOnly(std::initializer_list<const char*> allowed, const std::string& what) const;

  bool Has(const char* key) const { return _object.contains(key); }
  // The member as it is written, for readers of nested lists; only after Has(key).
  const nlohmann::json& Raw(const char* key) const { return _object.at(key); }
  // A text; required ones must be there, and non-empty unless allowEmpty.
  std::optional<std::string> Text(const char* key, bool required, bool allowEmpty = false) const;
  // A text that may hold "${name}" variables.
  std::optional<std::string> Template(const char* key, bool required, bool allowEmpty = false) const;
  std::optional<double> Seconds(const char* key, bool zeroAllowed) const;
  bool Flag(const char* key) const;
  // A number within [min, max].
  std::optional<double> Number(const char* key, double min, double max, const std::string& what) const;
  // Two numbers, [x, y], each 0 or more.
  std::optional<std::pair<double, double>> Point(const char* key) const;

  // The value among the named ones (fallback when the member is absent).
  template <class T>
  T Choice(const char* key, const std::vector<std::pair<const char*, T>>& names, T fallback) const {
    const auto text = Text(key, false);
    if (!text) return fallback;
    for (const auto& [name, value] : names)
      if (*text == name) return value;
    Fail(key, "must be " + Alternatives(names));
  }

  [[noreturn]] void Fail(const char* key, const std::string& what) const;
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  template <class T>
  static std::string Alternatives(const std::vector<std::pair<const char*, T>>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
      out += "\"" + std::string(names[i].first) + "\"";
    }
    return out;
  }

  const nlohmann::json& _object;
  std::string _prefix;
};

}  // namespace scenario::detail
