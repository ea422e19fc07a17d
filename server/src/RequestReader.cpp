#include "RequestReader.h"

#include "server/ApiError.h"

namespace server {

nlohmann::json ParseBounded(std::string_view text, std::size_t maxBytes, int maxDepth, const std::string& what) {
  if (text.size() > maxBytes)
    throw InvalidArgument(what + " of " + std::to_string(text.size()) + " bytes is over the limit of " +
                          std::to_string(maxBytes));
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > maxDepth) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(text.begin(), text.end(), guard);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's own text names its exception IDs; the client gets only where the text broke.
    if (!tooDeep) throw InvalidArgument(what + " is not valid JSON (at byte " + std::to_string(e.byte) + ")");
  } catch (const nlohmann::json::exception&) {
    if (!tooDeep) throw InvalidArgument(what + " is not valid JSON");
  }
  if (tooDeep) throw InvalidArgument(what + " is nested deeper than " + std::to_string(maxDepth) + " levels");
  return value;
}

RequestReader::RequestReader(const nlohmann::json& body) : _body(body) {
  if (!body.is_object()) throw InvalidArgument("the request body must be a JSON object");
}

const nlohmann::json* RequestReader::Member(const std::string& name) {
  _read.insert(name);
  const auto found = _body.find(name);
  if (found == _body.end() || found->is_null()) return nullptr;
  return &*found;
}

std::optional<std::string> RequestReader::OptionalString(const std::string& name, std::size_t maxLength) {
  const auto* member = Member(name);
  if (!member) return std::nullopt;
  if (!member->is_string()) throw InvalidArgument("\"" + name + "\" must be a text");
  const auto& text = member->get_ref<const std::string&>();
  if (text.size() > maxLength)
    throw InvalidArgument("\"" + name + "\" is longer than " + std::to_string(maxLength) + " bytes");
  return text;
}

std::string RequestReader::String(const std::string& name, std::size_t maxLength) {
  auto text = OptionalString(name, maxLength);
  if (!text || text->empty()) throw InvalidArgument("\"" + name + "\" is required");
  return *text;
}

bool RequestReader::Bool(const std::string& name, bool fallback) {
  const auto* member = Member(name);
  if (!member) return fallback;
  if (!member->is_boolean()) throw InvalidArgument("\"" + name + "\" must be true or false");
  return member->get<bool>();
}

std::optional<std::int64_t> RequestReader::OptionalInt(const std::string& name) {
  const auto* member = Member(name);
  if (!member) return std::nullopt;
  if (!member->is_number_integer()) throw InvalidArgument("\"" + name + "\" must be a whole number");
  return member->get<std::int64_t>();
}

std::vector<std::string> RequestReader::StringList(const std::string& name, std::size_t maxItems) {
  const auto* member = Member(name);
  std::vector<std::string> out;
  if (!member) return out;
  if (!member->is_array() || member->size() > maxItems)
    throw InvalidArgument("\"" + name + "\" must be a list of at most " + std::to_string(maxItems) + " texts");
  for (const auto& item : *member) {
    if (!item.is_string() || item.get_ref<const std::string&>().size() > kMaxText)
      throw InvalidArgument("\"" + name + "\" must hold texts of at most " + std::to_string(kMaxText) + " bytes");
    out.push_back(item.get<std::string>());
  }
  return out;
}

std::map<std::string, std::string> RequestReader::StringMap(const std::string& name, std::size_t maxItems,
                                                            std::size_t maxValueLength) {
  const auto* member = Member(name);
  std::map<std::string, std::string> out;
  if (!member) return out;
  if (!member->is_object() || member->size() > maxItems)
    throw InvalidArgument("\"" + name + "\" must be an object of at most " + std::to_string(maxItems) + " texts");
  for (const auto& [key, value] : member->items()) {
    if (!value.is_string() || value.get_ref<const std::string&>().size() > maxValueLength)
      throw InvalidArgument("\"" + name + "\"." + key + " must be a text of at most " +
                            std::to_string(maxValueLength) + " bytes");
    out.emplace(key, value.get<std::string>());
  }
  return out;
}

void RequestReader::Finish() const {
  for (const auto& [key, value] : _body.items())
    if (!_read.count(key)) throw InvalidArgument("unknown member \"" + key + "\"");
}

}  // namespace server
