#include "Scripts/UI/MapUI/Hub/UIHubScreen.h"
#include "Scripts/UI/MapUI/Hub/HubRoomTemplates.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

engine::Ref<ui::Button> MakeButton(const std::string& name, const ObjectRef& parent) {
  auto object = ui::CreateUiObject(name, parent);
  object->AddComponent<ui::Image>();
  return object->AddComponent<ui::Button>();
}

template <class T>
engine::Ref<T> Make(const std::string& name, const ObjectRef& parent) {
  return ui::CreateUiObject(name, parent)->AddComponent<T>();
}

void Build(engine::GameObject& rootObject) {
  const ObjectRef root(&rootObject);
  ui::EnsureRectTransform(rootObject);
  auto screen = rootObject.AddComponent<UIHubScreen>();
  screen->_hubNameText = Make<ui::Text>("HubName", root);
  screen->_openJailRoomButton = MakeButton("JailButton", root);
  screen->_openHealRoomButton = MakeButton("HealButton", root);
  screen->_openTaskRoomButton = MakeButton("TaskButton", root);
  screen->_startAttackButton = MakeButton("StartAttackButton", root);
  screen->_startInvasionButton = MakeButton("StartInvasionButton", root);
  screen->CloseButton = MakeButton("CloseButton", root);
  const auto self = screen;
  screen->CloseButton->onClick.Connect([self] {
    if (self) self->Close();
  });
  screen->_invasionBG = Make<UIElementToggler>("InvasionBG", root);
  screen->_destroyedHubImage = Make<ui::Image>("Destroyed", root);
  auto timer = ui::CreateUiObject("Timer", root);
  screen->_timerDisplay = timer->AddComponent<TimerDisplay>();
  screen->_timerDisplay->_timerText = timer->AddComponent<ui::Text>();
  screen->_timerTextTransform = timer->GetComponent<ui::RectTransform>();
  screen->_aliensRemaining = Make<ui::Text>("AliensRemaining", root);
  auto roomPopup = ui::CreateUiObject("RoomPopup", root);
  roomPopup->SetActive(false);
  screen->_roomPopup = roomPopup->AddComponent<Popup>();
  screen->_roomPopup->SetDestroyOnClose(false);  // shown again by the screen
  auto invasionPopup = ui::CreateUiObject("StartInvasionPopup", root);
  invasionPopup->SetActive(false);
  screen->_startInvasionPopup = invasionPopup->AddComponent<StartInvasionPopup>();
  screen->_startInvasionPopup->SetDestroyOnClose(false);
  screen->_startInvasionPopup->_acceptButton = MakeButton("Accept", invasionPopup);
  screen->_startInvasionPopup->_cancelButton = MakeButton("Cancel", invasionPopup);
  screen->_jailRoomPrefab = "JailRoom";
  screen->_healRoomPrefab = "HealRoom";
  screen->_taskRoomPrefab = "TaskRoom";
  HubRoomTemplates::RegisterMissing();
}

}  // namespace

engine::Template UIHubScreen::CreateTemplate() { return {TEMPLATE_NAME, Build}; }

}  // namespace game
