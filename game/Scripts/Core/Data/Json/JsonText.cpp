#include "Scripts/Core/Data/Json/JsonText.h"

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void LogJsonReadFailure(std::string_view what, std::string_view reason) {
  engine::Log::Error("[Json] Cannot read " + std::string(what) + ": " + std::string(reason));
}

namespace json_detail {

bool ReadJson(const JsonValue& json, std::string_view what, const ReadFunction& read) {
  JsonReadError error;
  if (read(json, error)) return true;
  LogJsonReadFailure(what, error.Text());
  return false;
}

bool ReadJsonText(const std::string& text, std::string_view what, const ReadFunction& read) {
  const auto parsed = engine::ParseJson(text);
  if (!parsed.value) {
    LogJsonReadFailure(what, parsed.error);
    return false;
  }
  return ReadJson(*parsed.value, what, read);
}

}  // namespace json_detail

}  // namespace game
