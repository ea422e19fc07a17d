#pragma once
// The entry points of the codec: read a record from JSON or from JSON text, write it back.
//
//   auto stats = FromJsonText<PlayerStats>(text, "PlayerStats");   // std::nullopt and a log line
//   std::string text = ToJsonText(stats);                            // when anything is wrong
//
// A failed read never hands out a partly filled record: the record is built aside and returned
// only whole. Text goes through engine::ParseJson, which caps its size and nesting depth.
//
// The header stays without the JSON library, as widely included headers must: the reading goes
// through out-of-line functions, and a record's ToJsonText is declared by its header line
// (JsonRecord.h). Reading or writing a list, a map, an optional value or an enumeration at the top,
// and ToJson, take JsonCodec.h as well.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

// The log line of a failed read: "[Json] Cannot read <what>: <where and why>".
void LogJsonReadFailure(std::string_view what, std::string_view reason);

namespace json_detail {
using ReadFunction = std::function<bool(const JsonValue&, JsonReadError&)>;
// Hands the value to read; false, with the failure logged, when it fails.
bool ReadJson(const JsonValue& json, std::string_view what, const ReadFunction& read);
// Parses the text and hands its value to read; false, with the failure logged, when either fails.
bool ReadJsonText(const std::string& text, std::string_view what, const ReadFunction& read);
}  // namespace json_detail

template <class T>
std::optional<T> FromJson(const JsonValue& json, std::string_view what) {
  T record{};
  if (!json_detail::ReadJson(json, what, [&record](const JsonValue& value, JsonReadError& error) {
        return JsonRead(value, record, error);
      }))
    return std::nullopt;
  return record;
}

template <class T>
std::optional<T> FromJsonText(const std::string& text, std::string_view what) {
  T record{};
  if (!json_detail::ReadJsonText(text, what, [&record](const JsonValue& value, JsonReadError& error) {
        return JsonRead(value, record, error);
      }))
    return std::nullopt;
  return record;
}

}  // namespace game
