/*
 * Builds the layouts of the task UI in code. Each function returns a template: a name paired with
 * a builder that receives an empty root object, adds its children and stores references to them in
 * the fields of the component it puts on the root. Templates refer to one another by name
 * constant, so TasksScreen carries the names of its row, detail and options templates, and the
 * screen instantiates them later. Those names therefore have to be registered by the time the
 * screen needs them, which RegisterMissing takes care of.
 */
#include "Scripts/UI/Tasks/TaskTemplates.h"

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/Notifications/TaskStatusPopup.h"
#include "Scripts/UI/Tasks/ActiveTaskUIElement.h"
#include "Scripts/UI/Tasks/TaskButtonOptions.h"
#include "Scripts/UI/Tasks/TaskDetailUIElement.h"
#include "Scripts/UI/Tasks/TasksScreen.h"
#include "Scripts/UI/Tasks/UITaskRewardSlot.h"
#include "ui/UiObject.h"

namespace game::TaskTemplates {

namespace {

// Black at 0.6 opacity, so whatever lies behind a blocking screen stays visible but dimmed.
constexpr ui::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr ui::Color kPanel{0.12f, 0.14f, 0.2f, 0.98f};

}  // namespace

// The component goes on the root, beside the backdrop and panel, while the visible pieces hang
// under the panel. TasksScreen::ShowDetail creates this template and then parents the options
// panel to the component's object, so those options are placed relative to this root and not to
// the panel.
engine::Template TaskDetail() {
  return {TASK_DETAIL, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            auto panel = uibuild::AddPanel(root, "Panel", {860.0f, 900.0f}, kPanel);
            auto detail = root.AddComponent<TaskDetailUIElement>();
            // Only the slot template's name is stored; no slot object is built along with this
            // layout.
            detail->_rewardItemSlot = TASK_REWARD_SLOT;
            detail->_taskTypeIcon = uibuild::AddImage(*panel, "Icon", {0.0f, 320.0f}, {160.0f, 160.0f});
            detail->_taskDescription = uibuild::AddText(*panel, "Description", "", 44, {0.0f, 180.0f}, {760.0f, 80.0f});
            detail->_taskTypeSuffix = uibuild::AddImage(*panel, "Suffix", {-80.0f, 90.0f}, {80.0f, 80.0f});
            detail->_taskDescriptionSuffix = uibuild::AddText(*panel, "SuffixText", "", 36, {60.0f, 90.0f}, {200.0f, 80.0f});
            detail->_rewardSpawnTransform = uibuild::AddPanel(*panel, "Rewards", {760.0f, 140.0f}, kPanel);
            detail->CloseButton = uibuild::AddButton(*panel, "CloseButton", "Close", {0.0f, -360.0f});
            // The handler type is given as Popup because Hide is named through that base class.
            // The same button is later handed to TaskButtonOptions::Init by
            // TasksScreen::ShowDetail, so CloseButton has to be set here.
            detail->CloseButton->onClick.Add<Popup>(detail.Get(), &Popup::Hide);
          }};
}

engine::Template TaskRewardSlot() {
  return {TASK_REWARD_SLOT, [](engine::GameObject& root) {
            auto rect = ui::EnsureRectTransform(root);
            rect->SetSizeDelta({120.0f, 120.0f});
            auto slot = root.AddComponent<UITaskRewardSlot>();
            // The picture sits on the root itself, so it takes the 120 by 120 size set above.
            slot->_image = root.AddComponent<ui::Image>();
          }};
}

engine::Template TasksScreen() {
  return {TASKS_SCREEN, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            auto panel = uibuild::AddPanel(root, "Panel", {1000.0f, 1700.0f}, kPanel);
            // The class needs its namespace here because the function of the same name hides it
            // inside TaskTemplates. TaskButtonOptions and TaskStatusPopup below are qualified for
            // the same reason.
            auto screen = root.AddComponent<game::TasksScreen>();
            screen->_activeTaskPrefab = ACTIVE_TASK;
            screen->_taskDetailPrefab = TASK_DETAIL;
            screen->_taskOptionsPrefab = TASK_BUTTON_OPTIONS;
            screen->_noTaskPopup = uibuild::AddImage(*panel, "NoTask", {0.0f, 200.0f}, {600.0f, 300.0f});
            screen->_noTaskText = uibuild::AddText(*panel, "NoTaskText", "You have no tasks.\nVisit a hub to get one.", 44,
                                                   {0.0f, 200.0f}, {600.0f, 200.0f});
            // Both start hidden; TasksScreen::ShowActiveTasks turns them on when the player has no
            // active tasks.
            screen->_noTaskPopup->gameObject().SetActive(false);
            screen->_noTaskText->gameObject().SetActive(false);
            auto rows = uibuild::AddPanel(*panel, "Rows", {960.0f, 1400.0f}, kPanel);
            rows->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0.0f, 100.0f});
            // Rows become children of this panel, and ShowActiveTasks sets their local positions
            // inside it. Without it the screen would use its own object as the parent.
            screen->_spawnTransform = rows;
            screen->_closeButton = uibuild::AddButton(*panel, "CloseButton", "Close", {0.0f, -760.0f});
          }};
}

// A row is its own panel: the background image is on the root, and there is no backdrop, since
// several rows share one screen.
engine::Template ActiveTask() {
  return {ACTIVE_TASK, [](engine::GameObject& root) {
            // The height goes with TasksScreen::BASE_Y_VALUE_INCREMENT: rows 150 high placed 165
            // apart leave a gap of 15. A taller row needs a larger increment, or neighbours
            // overlap.
            ui::EnsureRectTransform(root)->SetSizeDelta({940.0f, 150.0f});
            root.AddComponent<ui::Image>()->SetColor(kPanel);
            auto row = root.AddComponent<ActiveTaskUIElement>();
            row->_rewardItemSlot = TASK_REWARD_SLOT;
            row->_taskTypeIcon = uibuild::AddImage(root, "Icon", {-400.0f, 0.0f}, {110.0f, 110.0f});
            row->_taskDescription = uibuild::AddText(root, "Description", "", 36, {-150.0f, 40.0f}, {360.0f, 60.0f});
            row->_taskTypeSuffix = uibuild::AddImage(root, "Suffix", {60.0f, 40.0f}, {50.0f, 50.0f});
            row->_taskDescriptionSuffix = uibuild::AddText(root, "SuffixText", "", 30, {140.0f, 40.0f}, {120.0f, 50.0f});
            row->_progressBarBG = uibuild::AddImage(root, "Progress", {-100.0f, -35.0f}, {500.0f, 40.0f});
            // The bar is a child of its background and has the same 500 by 40 size, so a full bar
            // covers the background exactly. Being a horizontally filled image, it shows progress
            // by its fill and keeps its size.
            auto bar = uibuild::AddImage(row->_progressBarBG->gameObject(), "Bar", {0.0f, 0.0f}, {500.0f, 40.0f});
            bar->SetType(ui::ImageType::Filled);
            bar->SetFillMethod(ui::FillMethod::Horizontal);
            row->_progressBar = bar;
            row->_unitsCompletedText = uibuild::AddText(root, "UnitsCompleted", "", 30, {220.0f, -35.0f}, {140.0f, 40.0f});
            row->_completeMarkImage = uibuild::AddImage(root, "CompleteMark", {400.0f, 40.0f}, {60.0f, 60.0f});
            row->_spawnTransform = ui::CreateUiObject("Rewards", engine::RefTo(&root));
            row->_detailButton = uibuild::AddButton(root, "DetailButton", "Details", {360.0f, 40.0f});
            // The claim part has its own object and component, so it can be switched on or off as
            // a whole without touching the rest of the row. Its "Rewards" object is separate from
            // the row's object of the same name.
            auto claimObject = ui::CreateUiObject("Claim", engine::RefTo(&root));
            auto claim = claimObject->AddComponent<TaskRewardClaimUIElement>();
            claim->_rewardItemSlot = TASK_REWARD_SLOT;
            claim->_spawnTransform = ui::CreateUiObject("Rewards", claimObject);
            claim->_claimButton = uibuild::AddButton(*claimObject, "ClaimButton", "Claim", {360.0f, -20.0f});
            // Hidden once its children are wired. The row keeps a reference to it, so it can still
            // be reached while inactive.
            claimObject->SetActive(false);
            row->_rewardClaim = claim;
          }};
}

// The two panels are alternatives: the layout starts with the give-up button showing and the
// confirmation hidden, so giving up takes a second, deliberate press.
engine::Template TaskButtonOptions() {
  return {TASK_BUTTON_OPTIONS, [](engine::GameObject& root) {
            // The offset is relative to the parent, which is the task detail when TasksScreen
            // creates this template.
            ui::EnsureRectTransform(root)->SetAnchoredPosition({0.0f, -220.0f});
            auto options = root.AddComponent<game::TaskButtonOptions>();
            options->_giveUpPanel = ui::CreateUiObject("GiveUpPanel", engine::RefTo(&root));
            options->_giveUpButton = uibuild::AddButton(*options->_giveUpPanel, "GiveUpButton", "Give up", {0.0f, 0.0f});
            options->_confirmGiveUpPanel = ui::CreateUiObject("ConfirmGiveUpPanel", engine::RefTo(&root));
            options->_confirmGiveUpButton = uibuild::AddButton(*options->_confirmGiveUpPanel, "ConfirmButton", "Yes", {-200.0f, 0.0f});
            options->_cancelGiveUpButton = uibuild::AddButton(*options->_confirmGiveUpPanel, "CancelButton", "No", {200.0f, 0.0f});
            options->_confirmGiveUpPanel->SetActive(false);
          }};
}

// A small box of 700 by 220 set 700 above its anchor. Unlike TaskDetail and TasksScreen it adds no
// blocking backdrop.
engine::Template TaskStatusPopup() {
  return {TASK_STATUS_POPUP, [](engine::GameObject& root) {
            auto rect = ui::EnsureRectTransform(root);
            rect->SetSizeDelta({700.0f, 220.0f});
            rect->SetAnchoredPosition({0.0f, 700.0f});
            root.AddComponent<ui::Image>()->SetColor(kPanel);
            auto popup = root.AddComponent<game::TaskStatusPopup>();
            popup->_taskStatus = uibuild::AddImage(root, "Status", {-250.0f, 0.0f}, {120.0f, 120.0f});
            popup->_taskTypeIcon = uibuild::AddImage(root, "Icon", {-100.0f, 0.0f}, {120.0f, 120.0f});
            popup->_unitsCompletedText = uibuild::AddText(root, "UnitsCompleted", "", 44, {50.0f, 0.0f}, {160.0f, 80.0f});
            popup->_closeButtonTask = uibuild::AddButton(root, "TaskListButton", "Tasks", {220.0f, 0.0f});
          }};
}

// Calling a template function only makes the name and the builder; no objects are created, so
// producing one just to read its name is cheap. A name that is already registered keeps its
// existing template, which lets another layout take the place of one of these. A new template has
// to be added to this list as well as declared.
void RegisterMissing() {
  for (const auto& make : {TaskDetail, TaskRewardSlot, TasksScreen, ActiveTask, TaskButtonOptions, TaskStatusPopup})
    if (auto tmpl = make(); !engine::Templates::Find(tmpl.name)) engine::Templates::Register(std::move(tmpl));
}

}  // namespace game::TaskTemplates
