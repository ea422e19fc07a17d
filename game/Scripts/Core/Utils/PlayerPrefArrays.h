#pragma once
// The arrays of the settings store (PlayerPrefWrapper::SetArray and GetArray), apart from its
// header so that only their users compile the JSON library.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"

namespace game {

template <class T>
void PlayerPrefWrapper::SetArray(const std::string& key, const std::vector<T>& array) {
  StoreJson(key, JsonWrite(array));
}

template <class T>
std::optional<std::vector<T>> PlayerPrefWrapper::GetArray(const std::string& key, const std::string& defaultText) {
  std::optional<std::vector<T>> array;
  ReadJson(key, defaultText, [&](const JsonValue& json, JsonReadError& error) {
    std::vector<T> values;
    if (!JsonRead(json, values, error)) return false;
    array = std::move(values);
    return true;
  });
  return array;
}

}  // namespace game
