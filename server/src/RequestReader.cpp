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

}  // namespace server
