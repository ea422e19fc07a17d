#pragma once
// Rewards per level ("LevelRewardData"). The download does not read this key; the record is here
// for the readers that do.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct Items {
  std::string FriendlyId;
  std::optional<int> Amount;

  Items() = default;
  Items(std::string friendlyId, std::optional<int> amount) : FriendlyId(std::move(friendlyId)), Amount(amount) {}
};

struct Rewards {
  int Level = 0;
  std::optional<std::vector<game::Items>> Items;
  std::optional<std::vector<game::Items>> Bundles;
  std::string Unlocked;

  Rewards() = default;
  Rewards(int level, std::optional<std::vector<game::Items>> items, std::string unlocked)
      : Level(level), Items(std::move(items)), Unlocked(std::move(unlocked)) {}
};

struct LevelRewardTitleData {
  std::optional<std::vector<game::Rewards>> Rewards;
};

void Members(auto& visit, RecordOf<Items> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("Amount", r.Amount);
}
ORBITSNARE_JSON_RECORD(Items)
void Members(auto& visit, RecordOf<Rewards> auto& r) {
  visit("Level", r.Level);
  visit("Items", r.Items);
  visit("Bundles", r.Bundles);
  visit("Unlocked", r.Unlocked);
}
ORBITSNARE_JSON_RECORD(Rewards)
void Members(auto& visit, RecordOf<LevelRewardTitleData> auto& r) {
  visit("Rewards", r.Rewards);
}
ORBITSNARE_JSON_RECORD(LevelRewardTitleData)

}  // namespace game
