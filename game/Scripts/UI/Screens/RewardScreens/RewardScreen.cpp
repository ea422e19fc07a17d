#include "Scripts/UI/Screens/RewardScreens/RewardScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Utils/TemplateInstance.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/UI/Extentions/Widgets/RewardItemSlot.h"

namespace game {

void RewardScreen::Init(const std::optional<LevelUpData>& levelUpData,
                        const std::optional<std::vector<ItemInfo>>& obtainedItems, game::RewardLabel rewardLabel) {
  if (levelUpData && _levelText) _levelText->SetText(std::to_string(levelUpData->Level));
  if (rewardLabel != game::RewardLabel::None && _labelText)
    if (auto title = SetUpLabel(rewardLabel)) _labelText->SetText(*title);
  _rewardLabel = rewardLabel;
  if (obtainedItems) {
    _obtainedItems = *obtainedItems;
    GetLevelRewards(_obtainedItems);
  } else {
    engine::Log::Error("[RewardScreen] - obtained items list was null");
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShotSFX("sfx_reward");
}

void RewardScreen::GetLevelRewards(const std::vector<ItemInfo>& items) {
  if (!_rewardList) return;
  constexpr std::size_t kOneRowAtMost = 5;
  if (items.size() > kOneRowAtMost) {
    _rewardList->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    _rewardList->constraintCount = 4;
  }
  for (const auto& item : items) InstantiateRewardSlot(item, item.Amount);
  _rewardList->SetLayout();
}

void RewardScreen::InstantiateRewardSlot(const ItemInfo& item, int amount) {
  const CatalogHandler* catalog = LocalDataStorage::Instance()->ServerData->Catalog.Get();
  auto definition = catalog ? catalog->GetItemByFriendlyID(item.Id.Value) : CatalogHandler::Definition{};
  if (!definition) engine::Log::Error("[RewardScreen] - item was not found by friendly id " + item.Id.Value);
  auto slot = InstantiateAs<RewardItemSlot>(_rewardSlot, engine::RefTo(&_rewardList->gameObject()), "[RewardScreen] - ");
  if (!slot) return;
  // An item missing from the catalog still shows how many of it came, under its friendly ID.
  const std::optional<std::string> icon =
      definition && IconStorage::Exist()
          ? IconStorage::Instance()->GetIcon(definition->FriendlyID, definition->CatalogItemType, SpriteSize::Default)
          : std::nullopt;
  slot->InitSlot(definition, icon, definition ? definition->Title.Neutral : item.Id.Value, std::to_string(amount));
}

std::optional<std::string> RewardScreen::SetUpLabel(game::RewardLabel rewardLabel) {
  switch (rewardLabel) {
    case game::RewardLabel::Reward:
      return LABEL_TEXT_REWARD;
    case game::RewardLabel::StarterPack:
      return LABEL_TEXT_STARTER_PACK;
    case game::RewardLabel::Congratulation:
      return LABEL_TEXT_CONGRATULATION;
    case game::RewardLabel::Invasion:
      return LABEL_TEXT_INVASION;
    case game::RewardLabel::TutorialFightReward:
      return LABEL_TEXT_TUTORIALFIGHT;
    case game::RewardLabel::None:
      break;
  }
  return std::nullopt;
}

}  // namespace game
