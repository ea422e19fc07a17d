#pragma once
// The icons of one family: per key (an item's friendly ID or another icon key) one sprite per size.
// Sprites are named; the name is what the UI shows.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/SpriteSize.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct SizedSprite {
  SpriteSize Size = SpriteSize::Default;
  std::string Sprite;
};

struct SpriteStorage {
  std::string name;  // the asset's name, for the log
  std::map<std::string, std::vector<SizedSprite>> Sprites;

  bool Contains(const std::string& key) const;
  // None, with the error logged, when the key or that size is missing.
  std::optional<std::string> GetSprite(const std::string& key, SpriteSize spriteSize) const;
  void AddRecord(const std::string& key, const std::string& sprite, SpriteSize spriteSize, bool overrideExisting);
};

void Members(auto& visit, RecordOf<SizedSprite> auto& r) {
  visit("Size", r.Size);
  visit("Sprite", r.Sprite);
}
ORBITSNARE_JSON_RECORD(SizedSprite)
void Members(auto& visit, RecordOf<SpriteStorage> auto& r) {
  visit("name", r.name);
  visit("Sprites", r.Sprites);
}
ORBITSNARE_JSON_RECORD(SpriteStorage)

}  // namespace game
