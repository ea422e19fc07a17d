#include "Scripts/Scriptables/SpriteStorage.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <algorithm>

#include "engine/Log.h"

namespace game {

bool SpriteStorage::Contains(const std::string& key) const { return Sprites.count(key) > 0; }

std::optional<std::string> SpriteStorage::GetSprite(const std::string& key, SpriteSize spriteSize) const {
  const auto entry = Sprites.find(key);
  if (entry == Sprites.end()) {
    engine::Log::Error("[Sprite storage " + name + "] Trying to get sprite with key " + key + ", but it does not exist!");
    return std::nullopt;
  }
  const auto& list = entry->second;
  const auto record = std::find_if(list.begin(), list.end(), [&](const SizedSprite& s) { return s.Size == spriteSize; });
  if (record == list.end() || record->Sprite.empty()) {
    engine::Log::Error("[Sprite storage " + name + "] Trying to get sprite with key " + key + " and size " +
                       EnumName(spriteSize) + ", but it does not exist!");
    return std::nullopt;
  }
  return record->Sprite;
}

void SpriteStorage::AddRecord(const std::string& key, const std::string& sprite, SpriteSize spriteSize,
                              bool overrideExisting) {
  auto& list = Sprites[key];
  const auto existing = std::find_if(list.begin(), list.end(), [&](const SizedSprite& s) { return s.Size == spriteSize; });
  if (existing != list.end()) {
    if (!overrideExisting) {
      engine::Log::Warning("[Sprite storage " + name + "] Trying to add record with key " + key + " and size " +
                           EnumName(spriteSize) + ", but it is already there! Skipping..");
      return;
    }
    // Overriding replaces the record of that size, so that lookups find the new sprite.
    existing->Sprite = sprite;
    return;
  }
  list.push_back({spriteSize, sprite});
}

ORBITSNARE_JSON_RECORD_CODEC(SizedSprite)

ORBITSNARE_JSON_RECORD_CODEC(SpriteStorage)

}  // namespace game
