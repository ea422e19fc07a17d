#pragma once
// One setting's value as a profile file or a command-line override gives it, read as the kind the
// setting needs: a JSON value must be of that kind, a text must spell it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace device::detail {

class FieldValue {
 public:
  static FieldValue FromJson(const nlohmann::json& value);
  static FieldValue FromText(std::string text);

  std::optional<bool> Bool() const;              // true or false
  std::optional<std::int64_t> Integer() const;   // a whole number
  std::optional<double> Number() const;          // any finite number
  std::optional<std::string> Text() const;
  // A JSON array of texts, or a text of items separated by commas (blanks around them dropped).
  std::optional<std::vector<std::string>> List() const;
  // The JSON value, for settings of more shape than a list; none for a text.
  const nlohmann::json* Json() const { return _json ? &*_json : nullptr; }
  // The value as the user wrote it, for error messages.
  std::string Shown() const;

 private:
  std::optional<nlohmann::json> _json;
  std::string _text;
};

}  // namespace device::detail
