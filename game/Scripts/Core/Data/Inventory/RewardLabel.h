#pragma once
// Why a reward screen is shown; it stays on the device.
namespace game {

enum class RewardLabel { None = 0, Reward = 1, StarterPack = 2, Congratulation = 3, Invasion = 4, TutorialFightReward = 5 };

}  // namespace game
