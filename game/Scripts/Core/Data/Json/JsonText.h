#pragma once
// The entry points of the codec: read a record from JSON or from JSON text, write it back.
//
//   auto stats = FromJsonText<PlayerStats>(text, "PlayerStats");   // std::nullopt and a log line
//   std::string text = ToJsonText(stats);                            // when anything is wrong
//
// A failed read never hands out a partly filled record: the record is built aside and returned
// only whole. Text goes through engine::ParseJson, which caps its size and nesting depth.
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

// The log line of a failed read: "[Json] Cannot read <what>: <where and why>".
void LogJsonReadFailure(std::string_view what, std::string_view reason);

template <class T>
std::optional<T> FromJson(const JsonValue& json, std::string_view what) {
  T record{};
  JsonReadError error;
  if (JsonRead(json, record, error)) return record;
  LogJsonReadFailure(what, error.Text());
  return std::nullopt;
}

template <class T>
std::optional<T> FromJsonText(const std::string& text, std::string_view what) {
  auto parsed = engine::ParseJson(text);
  if (!parsed.value) {
    LogJsonReadFailure(what, parsed.error);
    return std::nullopt;
  }
  return FromJson<T>(*parsed.value, what);
}

template <class T>
JsonOut ToJson(const T& record) {
  return JsonWrite(record);
}

// Compact text; a text member that is not valid UTF-8 is written with replacement characters
// instead of failing the whole record.
using protocol::ToJsonText;

}  // namespace game
