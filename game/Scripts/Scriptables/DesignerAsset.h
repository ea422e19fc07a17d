#pragma once
// Designer settings assets are JSON files of the content folder, read through the one JSON codec.
#include <string>
#include <utility>

#include "Scripts/Core/Data/Json/JsonText.h"

namespace game {

namespace json_detail {
// Loads the asset and hands its value to read; false, with the failure logged, when either fails.
bool ReadDesignerAsset(const std::string& path, const ReadFunction& read);
}  // namespace json_detail

// The asset at path, or a default-made one (with the failure logged) when it is missing or bad.
template <class T>
T LoadDesignerAsset(const std::string& path) {
  T asset{};
  const bool read = json_detail::ReadDesignerAsset(
      path, [&asset](const JsonValue& json, JsonReadError& error) { return JsonRead(json, asset, error); });
  return read ? std::move(asset) : T{};
}

}  // namespace game
