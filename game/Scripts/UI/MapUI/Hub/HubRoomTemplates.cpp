/*
 * Builds the heal and task rooms in code and registers them with the jail room and the task
 * templates. Each layout function returns a name with a builder that adds a backdrop and a panel
 * to the root, attaches the room component, and then fills that component's references with the
 * widgets it creates. The room classes read those references later, so a widget left unwired here
 * is simply skipped by the null checks in UIHealRoom.
 */
#include "Scripts/UI/MapUI/Hub/HubRoomTemplates.h"

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/MapUI/Hub/UIHealRoom.h"
#include "Scripts/UI/MapUI/Hub/UIJailHubRoom.h"
#include "Scripts/UI/MapUI/Hub/UITaskRoom.h"
#include "Scripts/UI/Tasks/TaskTemplates.h"
#include "ui/RectTransform.h"

namespace game::HubRoomTemplates {

namespace {

constexpr ui::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.7f};
constexpr ui::Color kPanel{0.09f, 0.11f, 0.16f, 0.95f};
// The alpha of 0.6 lets the panel show through the invasion tint.
constexpr ui::Color kInvasion{0.55f, 0.08f, 0.08f, 0.6f};
constexpr glm::vec2 kPanelSize{900.0f, 1200.0f};
constexpr glm::vec2 kCloseButton{0.0f, -480.0f};

}  // namespace

engine::Template HealRoom() {
  return {"HealRoom", [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            auto panel = uibuild::AddPanel(root, "Panel", kPanelSize, kPanel);
            auto room = root.AddComponent<UIHealRoom>();
            auto invasion = uibuild::AddPanel(*panel, "InvasionBG", kPanelSize, kInvasion);
            // Starts hidden; UIHealRoom::SwapInvasionUI turns it on when the hub's state is not
            // Normal.
            invasion->SetActive(false);
            room->_invasionBG = invasion->GetComponent<ui::Image>();
            room->_roomLevelText = uibuild::AddText(*panel, "RoomLevel", "1", 48, {0.0f, 480.0f}, {400.0f, 80.0f});
            // Must be wired before the room's Start, which subscribes to the button's clicks once.
            room->_healButton = uibuild::AddButton(*panel, "HealButton", "Heal", {0.0f, 0.0f});
            // ToggleHealButton restyles the image and label along with the button, so both are
            // looked up on the button's own object.
            room->_healButtonImage = room->_healButton->gameObject().GetComponent<ui::Image>();
            room->_healButtonText = room->_healButton->gameObject().GetComponentInChildren<ui::Text>();
            auto result = uibuild::AddPanel(*panel, "ResultPopup", {800.0f, 300.0f}, kPanel);
            result->SetActive(false);
            room->_onHealResultPopup = result->AddComponent<SimplePopup>();
            room->_onHealResultPopup->SetDestroyOnClose(false);  // shown again after every heal
            room->_onHealResultPopup->_text = uibuild::AddText(*result, "Text", "", 40, {0.0f, 0.0f}, {760.0f, 260.0f});
            auto close = uibuild::AddButton(*panel, "CloseButton", "Close", kCloseButton);
            // Close belongs to the GameScreen base, hence the explicit type for the handler.
            close->onClick.Add<GameScreen>(room.Get(), &GameScreen::Close);
          }};
}

engine::Template TaskRoom() {
  return {"TaskRoom", [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            auto panel = uibuild::AddPanel(root, "Panel", kPanelSize, kPanel);
            auto room = root.AddComponent<UITaskRoom>();
            // Only the template's name is stored; RegisterMissing below also registers the task
            // templates.
            room->_taskDetailPrefab = TaskTemplates::TASK_DETAIL;
            room->_createTaskButton = uibuild::AddButton(*panel, "CreateTaskButton", "New task", {0.0f, 0.0f});
            room->_taskNotification = uibuild::AddPanel(*panel, "TaskNotification", {40.0f, 40.0f}, ui::Color::Red());
            room->_taskNotification->GetComponent<ui::RectTransform>()->SetAnchoredPosition({200.0f, 60.0f});
            // Unlike in the heal room, the button is handed to the room with no click handler
            // added here.
            room->_closeButton = uibuild::AddButton(*panel, "CloseButton", "Close", kCloseButton);
          }};
}

// A template already registered under the same name wins, so a custom "HealRoom" is kept and a
// repeated call adds no second copy. Each template is built first because its name is needed for
// the lookup.
void RegisterMissing() {
  for (const auto& make : {HealRoom, TaskRoom, UIJailHubRoom::CreateTemplate})
    if (auto tmpl = make(); !engine::Templates::Find(tmpl.name)) engine::Templates::Register(std::move(tmpl));
  TaskTemplates::RegisterMissing();
}

}  // namespace game::HubRoomTemplates
