#include "MemberReader.h"

#include <algorithm>

#include "checkedjson/CheckedJson.h"
#include "scenario/Variables.h"

namespace scenario::detail {

void MemberReader::AllowOnly(std::initializer_list<const char*> allowed, const std::string& what) const {
  for (const auto& item : _object.items()) {
    const std::string& key = item.key();
    const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
    if (!known) Fail("\"" + key + "\" is no member of " + what);
  }
}

std::optional<std::string> MemberReader::Text(const char* key, bool required, bool allowEmpty) const {
  const auto it = _object.find(key);
  if (it == _object.end()) {
    if (required) Fail(key, checkedjson::kMissing);
    return std::nullopt;
  }
  if (auto fault = allowEmpty ? checkedjson::TextFault(*it) : checkedjson::NonEmptyTextFault(*it)) Fail(key, *fault);
  return it->get<std::string>();
}

std::optional<std::string> MemberReader::Template(const char* key, bool required, bool allowEmpty) const {
  auto text = Text(key, required, allowEmpty);
  if (text)
    if (const auto error = TemplateError(*text)) Fail(key, "has " + *error);
  return text;
}

std::optional<double> MemberReader::Seconds(const char* key, bool zeroAllowed) const {
  const auto it = _object.find(key);
  if (it == _object.end()) return std::nullopt;
  const double seconds = it->is_number() ? it->get<double>() : -1.0;
  if (seconds < 0.0 || (seconds == 0.0 && !zeroAllowed))
    Fail(key, zeroAllowed ? "must be a number of seconds, 0 or more" : "must be a number of seconds above 0");
  return seconds;
}

bool MemberReader::Flag(const char* key) const {
  const auto it = _object.find(key);
  if (it == _object.end()) return false;
  if (auto fault = checkedjson::BoolFault(*it)) Fail(key, *fault);
  return it->get<bool>();
}

std::optional<double> MemberReader::Number(const char* key, double min, double max, const std::string& what) const {
  const auto it = _object.find(key);
  if (it == _object.end()) return std::nullopt;
  if (checkedjson::NumberFault(*it, min, max)) Fail(key, "must be " + what);
  return it->get<double>();
}

std::optional<std::pair<double, double>> MemberReader::Point(const char* key) const {
  const auto it = _object.find(key);
  if (it == _object.end()) return std::nullopt;
  const auto number = [](const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0.0 && v.get<double>() < 1e6; };
  if (!it->is_array() || it->size() != 2 || !number((*it)[0]) || !number((*it)[1]))
    Fail(key, "must be a screen point [x, y] of two numbers, 0 or more");
  return std::pair{(*it)[0].get<double>(), (*it)[1].get<double>()};
}

void MemberReader::Fail(const char* key, const std::string& what) const { Fail(checkedjson::Refusal(key, what)); }

void MemberReader::Fail(const std::string& what) const { throw ParseError(_prefix + what); }

}  // namespace scenario::detail
