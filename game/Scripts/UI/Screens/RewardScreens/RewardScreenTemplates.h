#pragma once
// The designed reward and level-up screens that the screen manager shows one at a time.
#include "engine/Template.h"

namespace game::RewardScreenTemplates {

engine::Template RewardScreen();
engine::Template LevelUpScreen();
// One slot of their grid ("Rewards"): Icon, Name, Amount.
inline constexpr const char* REWARD_ITEM_SLOT = "RewardItemSlot";
engine::Template RewardItemSlot();

}  // namespace game::RewardScreenTemplates
