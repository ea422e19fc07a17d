#include "Scripts/UI/Screens/RewardScreens/RewardScreenTemplates.h"

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/Extentions/Widgets/GridLayoutGroupUpdated.h"
#include "Scripts/UI/Extentions/Widgets/RewardItemSlot.h"
#include "Scripts/UI/Inventory/Grid/SlidingText.h"
#include "Scripts/UI/Screens/RewardScreens/RewardScreen.h"
#include "ui/UiObject.h"

namespace game::RewardScreenTemplates {

namespace {

constexpr ui::Color kBackground{0.05f, 0.07f, 0.12f, 0.97f};
constexpr glm::vec2 kTitlePosition{0.0f, 640.0f};
constexpr glm::vec2 kLevelPosition{0.0f, 420.0f};
constexpr glm::vec2 kTextSize{960.0f, 200.0f};
constexpr glm::vec2 kClosePosition{0.0f, -760.0f};

// Title as designed, the level text, and the button that closes the screen.
void BuildRewardScreen(engine::GameObject& root, const std::string& designedTitle) {
  uibuild::MakeBlockingBackdrop(root, kBackground);
  auto screen = root.AddComponent<game::RewardScreen>();
  screen->_labelText = uibuild::AddText(root, "Title", designedTitle, 72, kTitlePosition, kTextSize);
  screen->_levelText = uibuild::AddText(root, "Level", "", 120, kLevelPosition, kTextSize);
  auto grid = ui::CreateUiObject("Rewards", engine::RefTo(&root));
  grid->GetComponent<ui::RectTransform>()->SetSizeDelta({960.0f, 900.0f});
  screen->_rewardList = grid->AddComponent<GridLayoutGroupUpdated>();
  screen->_rewardList->childAlignment = ui::GridLayoutGroup::Alignment::MiddleCenter;
  screen->_rewardList->cellSize = {200.0f, 240.0f};
  screen->_rewardList->spacing = {30.0f, 30.0f};
  screen->_rewardSlot = REWARD_ITEM_SLOT;
  if (!engine::Templates::Find(REWARD_ITEM_SLOT)) engine::Templates::Register(RewardItemSlot());
  screen->CloseButton = uibuild::AddButton(root, "CloseButton", "Continue", kClosePosition);
  screen->CloseButton->onClick.Add<GameScreen>(screen.Get(), &GameScreen::Close);
}

}  // namespace

engine::Template RewardScreen() {
  return {"RewardScreen", [](engine::GameObject& root) { BuildRewardScreen(root, game::RewardScreen::LABEL_TEXT_REWARD); }};
}

engine::Template LevelUpScreen() {
  return {"LevelUpScreen", [](engine::GameObject& root) { BuildRewardScreen(root, "LEVEL UP"); }};
}

engine::Template RewardItemSlot() {
  return {REWARD_ITEM_SLOT, [](engine::GameObject& root) {
            ui::EnsureRectTransform(root)->SetSizeDelta({200.0f, 240.0f});
            auto slot = root.AddComponent<game::RewardItemSlot>();
            slot->_slot = root.AddComponent<ui::Image>();
            auto icon = ui::CreateUiObject("Icon", engine::RefTo(&root));
            icon->GetComponent<ui::RectTransform>()->SetSizeDelta({160.0f, 160.0f});
            icon->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0.0f, 30.0f});
            slot->_sprite = icon->AddComponent<ui::Image>();
            slot->_name = uibuild::AddText(root, "Name", "", 28, {0.0f, -80.0f}, {200.0f, 50.0f});
            slot->_slidingText = slot->_name->gameObject().AddComponent<game::SlidingText>();
            slot->_amount = uibuild::AddText(root, "Amount", "", 32, {60.0f, 80.0f}, {80.0f, 50.0f});
          }};
}

}  // namespace game::RewardScreenTemplates
