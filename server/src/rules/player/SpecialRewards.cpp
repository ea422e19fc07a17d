// "GrantSpecialReward": the rewards the tutorials hand out, each once per account (a replayed
// tutorial or a re-sent call gets an answer without items). The starter pack is the starter pack
// tutorial's: a player who played that tutorial without ever being given it is not eligible and is
// refused.
//   "StarterPack": what the first-equip and combat tutorials need: the poison gun with its
//     ammunition and a second weapon (both weapon slots), a shield (the shield slot), webs and large
//     potions (more than one item slot).
//   "FirstFightReward": the heat gun, which the map tutorial looks for after its reward screen; it
//     comes with the combat tutorial's fight only: in that fight once it has started (the player has
//     not played the tutorial yet), or once that fight was reported.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "RequestReader.h"
#include "protocol/Inventory.h"
#include "rules/common/Inventory.h"
#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Tutorials.h"
#include "rules/player/PlayerFunctions.h"
#include "rules/world/PendingFight.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

using Contents = std::vector<std::pair<const char*, int>>;  // friendly ID, amount

struct SpecialReward {
  Contents contents;
  std::optional<Tutorial> tutorial;  // the one it belongs to: not given once that is played
  bool withTutorialFight = false;    // given only with the combat tutorial's fight
};

// The combat tutorial's fight is on (started, the tutorial not played yet) or was reported.
bool HadTutorialFight(const PlayerStore& player) {
  if (ReadState(player, keys::kTutorialFightPaid, false).get<bool>()) return true;
  const auto fight = world::LoadPendingFight(player);
  return fight && fight->startedAt && !TutorialPlayed(player, Tutorial::Combat);
}

const SpecialReward* SpecialRewardNamed(const std::string& rewardId) {
  static const SpecialReward starterPack{{{"weapon_poisongun", 1}, {"ammo_small-bore", 120}, {"weapon_shock_baton", 1},
                                          {"shield_basic", 1}, {"weapon_web_normal", 5}, {"item_large_potion", 3}},
                                         Tutorial::StarterPack};
  static const SpecialReward firstFightReward{{{"weapon_heatgun", 1}}, std::nullopt, true};
  if (rewardId == "StarterPack") return &starterPack;
  if (rewardId == "FirstFightReward") return &firstFightReward;
  return nullptr;
}


json GrantSpecialReward(CloudFunctionContext& context) {
  const std::string rewardId = ReadText(context.Parameter(), "the parameter (a reward ID)", 64);
  const SpecialReward* reward = SpecialRewardNamed(rewardId);
  if (!reward) throw NotFound("there is no special reward " + rewardId);

  auto& player = context.Player();
  json granted = ReadState(player, keys::kSpecialRewards, json::array());
  std::vector<protocol::InventoryItemReward> rewards;
  if (std::find(granted.begin(), granted.end(), json(rewardId)) == granted.end()) {
    if (reward->tutorial && TutorialPlayed(player, *reward->tutorial))
      throw NotNow("the special reward " + rewardId + " belongs to a tutorial the player has played");
    if (reward->withTutorialFight && !HadTutorialFight(player))
      throw NotNow("the special reward " + rewardId + " comes only with the combat tutorial's fight");
    std::vector<protocol::ItemInfo> obtained;
    for (const auto& [friendlyId, amount] : reward->contents)
      if (auto item = GrantItem(context, friendlyId, amount)) obtained.push_back(std::move(*item));
    // What is shown is exactly what was added.
    if (!obtained.empty()) rewards.emplace_back(obtained, obtained);
    granted.push_back(rewardId);
    player.SetState(keys::kSpecialRewards, granted);
  }
  return {{"ItemRewards", AnswerJson(rewards)},
          {"ItemInstances", player.InstancesView()},
          {"InventorySizes", player.SizesView()},
          {"SaveTime", context.NextSaveTime()}};
}

}  // namespace

void RegisterSpecialRewards(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::GrantSpecialReward.name, Rule(GrantSpecialReward));
}

}  // namespace server::rules
