#include "Scripts/UI/Tasks/TaskTemplates.h"

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/Tasks/TaskDetailUIElement.h"
#include "Scripts/UI/Tasks/UITaskRewardSlot.h"
#include "ui/UiObject.h"

namespace game::TaskTemplates {

namespace {

constexpr ui::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr ui::Color kPanel{0.12f, 0.14f, 0.2f, 0.98f};

engine::Ref<ui::Image> AddImage(engine::GameObject& parent, const std::string& name, const glm::vec2& position,
                                const glm::vec2& size) {
  auto object = ui::CreateUiObject(name, engine::RefTo(&parent));
  auto rect = object->GetComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object->AddComponent<ui::Image>();
}

}  // namespace

engine::Template TaskDetail() {
  return {TASK_DETAIL, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            auto panel = uibuild::AddPanel(root, "Panel", {860.0f, 900.0f}, kPanel);
            auto detail = root.AddComponent<TaskDetailUIElement>();
            detail->_rewardItemSlot = TASK_REWARD_SLOT;
            detail->_taskTypeIcon = AddImage(*panel, "Icon", {0.0f, 320.0f}, {160.0f, 160.0f});
            detail->_taskDescription = uibuild::AddText(*panel, "Description", "", 44, {0.0f, 180.0f}, {760.0f, 80.0f});
            detail->_taskTypeSuffix = AddImage(*panel, "Suffix", {-80.0f, 90.0f}, {80.0f, 80.0f});
            detail->_taskDescriptionSuffix = uibuild::AddText(*panel, "SuffixText", "", 36, {60.0f, 90.0f}, {200.0f, 80.0f});
            detail->_rewardSpawnTransform = uibuild::AddPanel(*panel, "Rewards", {760.0f, 140.0f}, kPanel);
            detail->CloseButton = uibuild::AddButton(*panel, "CloseButton", "Close", {0.0f, -360.0f});
            detail->CloseButton->onClick.Add<Popup>(detail.Get(), &Popup::Hide);
          }};
}

engine::Template TaskRewardSlot() {
  return {TASK_REWARD_SLOT, [](engine::GameObject& root) {
            auto rect = ui::EnsureRectTransform(root);
            rect->SetSizeDelta({120.0f, 120.0f});
            auto slot = root.AddComponent<UITaskRewardSlot>();
            slot->_image = root.AddComponent<ui::Image>();
          }};
}

void RegisterMissing() {
  for (const auto& make : {TaskDetail, TaskRewardSlot})
    if (auto tmpl = make(); !engine::Templates::Find(tmpl.name)) engine::Templates::Register(std::move(tmpl));
}

}  // namespace game::TaskTemplates
