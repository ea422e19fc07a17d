#pragma once
// The screen that tells the player what they obtained: for a reward with its title, for a level-up
// with the level reached. Made for each use and destroyed when closed.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "ui/Button.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Text.h"

namespace game {

class RewardScreen : public GameScreen {
 public:
  static inline const std::string LABEL_TEXT_REWARD = "REWARD";
  static inline const std::string LABEL_TEXT_STARTER_PACK = "STARTER PACK";
  static inline const std::string LABEL_TEXT_CONGRATULATION = "CONGRATULATION";
  static inline const std::string LABEL_TEXT_INVASION = "YOU WON THE INVASION";
  static inline const std::string LABEL_TEXT_TUTORIALFIGHT = "FIGHT REWARD";

  // Designer-set.
  engine::Ref<ui::Text> _levelText;
  engine::Ref<ui::Text> _labelText;
  engine::Ref<ui::GridLayoutGroup> _rewardList;
  std::string _rewardSlot;  // RewardItemSlot template
  engine::Ref<ui::Button> CloseButton;

  // levelUpData: the level reached, for a level-up screen; none for a reward screen.
  void Init(const std::optional<LevelUpData>& levelUpData, const std::optional<std::vector<ItemInfo>>& obtainedItems,
            game::RewardLabel rewardLabel);
  // The title of the label; none for None and for values without a title.
  static std::optional<std::string> SetUpLabel(game::RewardLabel rewardLabel);
  // One slot per item under the grid, four to a row past five items.
  void GetLevelRewards(const std::vector<ItemInfo>& items);
  void InstantiateRewardSlot(const ItemInfo& item, int amount);

  game::RewardLabel RewardLabel() const { return _rewardLabel; }
  const std::vector<ItemInfo>& ObtainedItems() const { return _obtainedItems; }

 private:
  game::RewardLabel _rewardLabel = game::RewardLabel::None;
  std::vector<ItemInfo> _obtainedItems;
};

}  // namespace game
