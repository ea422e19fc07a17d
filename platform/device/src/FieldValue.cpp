#include "FieldValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "protocol/Text.h"

namespace device::detail {

using protocol::Trimmed;

FieldValue FieldValue::FromJson(const nlohmann::json& value) {
  FieldValue v;
  v._json = value;
  return v;
}

FieldValue FieldValue::FromText(std::string text) {
  FieldValue v;
  v._text = std::move(text);
  return v;
}

std::optional<bool> FieldValue::Bool() const {
  if (_json) return _json->is_boolean() ? std::optional<bool>(_json->get<bool>()) : std::nullopt;
  if (_text == "true") return true;
  if (_text == "false") return false;
  return std::nullopt;
}

std::optional<std::int64_t> FieldValue::Integer() const {
  if (_json) {
    if (_json->is_number_integer() && !_json->is_number_unsigned()) return _json->get<std::int64_t>();
    if (_json->is_number_unsigned() &&
        _json->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return static_cast<std::int64_t>(_json->get<std::uint64_t>());
    return std::nullopt;
  }
  std::int64_t value = 0;
  const char* end = _text.data() + _text.size();
  const auto [ptr, ec] = std::from_chars(_text.data(), end, value);
  if (_text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> FieldValue::Number() const {
  double value = 0;
  if (_json) {
    if (!_json->is_number()) return std::nullopt;
    value = _json->get<double>();
  } else {
    const std::string_view text = Trimmed(_text);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> FieldValue::Text() const {
  if (_json) return _json->is_string() ? std::optional<std::string>(_json->get<std::string>()) : std::nullopt;
  return _text;
}

std::optional<std::vector<std::string>> FieldValue::List() const {
  std::vector<std::string> items;
  if (_json) {
    if (!_json->is_array()) return std::nullopt;
    for (const auto& item : *_json) {
      if (!item.is_string()) return std::nullopt;
      items.push_back(item.get<std::string>());
    }
    return items;
  }
  if (Trimmed(_text).empty()) return items;
  std::size_t start = 0;
  while (true) {
    const auto comma = _text.find(',', start);
    items.emplace_back(Trimmed(std::string_view(_text).substr(start, comma - start)));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

std::string FieldValue::Shown() const { return _json ? _json->dump() : "\"" + _text + "\""; }

}  // namespace device::detail
