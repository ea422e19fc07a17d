#include "Scripts/Core/Data/Inventory/LocalizedString.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace game {

namespace {
bool HoldsNeutral(std::string_view key) {
  constexpr std::string_view word = "neutral";
  const auto match = std::search(key.begin(), key.end(), word.begin(), word.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
  return match != key.end();
}
}  // namespace

LocalizedString::LocalizedString(const LocalizedTexts& texts) {
  for (const auto& [key, text] : texts)
    if (HoldsNeutral(key)) Neutral = text;
}

ORBITSNARE_JSON_RECORD_CODEC(LocalizedString)

}  // namespace game
