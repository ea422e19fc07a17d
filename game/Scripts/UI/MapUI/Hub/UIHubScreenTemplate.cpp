/*
 * Builds the hub screen's objects in code and wires them into the fields of UIHubScreen.
 * CreateTemplate only pairs the template's name with Build; the objects appear when Build runs on
 * a root object. Build creates the parts by name and stores them in the screen, then LayOut looks
 * up the same names to set final sizes and places, so a part renamed in one must be renamed in the
 * other.
 */
#include "Scripts/UI/MapUI/Hub/UIHubScreen.h"
#include "Scripts/UI/MapUI/Hub/HubRoomTemplates.h"
#include "ui/Graphic.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

engine::Ref<ui::Button> MakeButton(const std::string& name, const ObjectRef& parent, const glm::vec2& position = {}) {
  auto object = ui::CreateUiObject(name, parent);
  object->GetComponent<ui::RectTransform>()->SetAnchoredPosition(position);
  object->AddComponent<ui::Image>();
  return object->AddComponent<ui::Button>();
}

template <class T>
engine::Ref<T> Make(const std::string& name, const ObjectRef& parent) {
  return ui::CreateUiObject(name, parent)->AddComponent<T>();
}

// Where each part sits (from the screen's centre), so that no part covers another's touches; texts
// and pictures let touches through.
void LayOut(engine::GameObject& root) {
  struct Spot {
    const char* name;
    glm::vec2 position, size;
  };
  // Centres and sizes are chosen together: TaskButton spans x -400 to -40 and StartInvasionButton
  // 40 to 400, leaving 80 between them. Check the neighbours' edges the same way before moving a
  // part.
  const Spot spots[] = {{"HubName", {0, 700}, {900, 120}},          {"AliensRemaining", {0, 560}, {600, 80}},
                        {"Destroyed", {0, 420}, {300, 200}},       {"JailButton", {-220, 200}, {360, 120}},
                        {"HealButton", {220, 200}, {360, 120}},    {"TaskButton", {-220, 20}, {360, 120}},
                        {"StartInvasionButton", {220, 20}, {360, 120}}, {"StartAttackButton", {0, -160}, {360, 120}},
                        {"Timer", {0, -280}, {600, 80}},           {"CloseButton", {0, -800}, {360, 120}}};
  for (const auto& spot : spots) {
    const auto part = root.Find(spot.name);
    // A name that is not found is skipped silently, so that part would keep the size and place it
    // was made with.
    if (!part) continue;
    auto rect = ui::EnsureRectTransform(*part);
    rect->SetSizeDelta(spot.size);
    rect->SetAnchoredPosition(spot.position);
    if (!part->GetComponent<ui::Button>())
      for (const auto& graphic : part->GetComponents<ui::Graphic>()) graphic->SetRaycastTarget(false);
  }
  // The screen holds every touch, so that the map behind it is not tapped.
  ui::EnsureRectTransform(root)->FillParent();
  root.AddComponent<ui::Image>()->SetColor({0.05f, 0.07f, 0.12f, 0.9f});
}

void Build(engine::GameObject& rootObject) {
  const ObjectRef root(&rootObject);
  ui::EnsureRectTransform(rootObject);
  auto screen = rootObject.AddComponent<UIHubScreen>();
  screen->_hubNameText = Make<ui::Text>("HubName", root);
  // The positions passed to these buttons do not last: LayOut overwrites them at the end of Build.
  // JailButton is made at (-300, -300) and ends up at (-220, 200).
  screen->_openJailRoomButton = MakeButton("JailButton", root, {-300.0f, -300.0f});
  screen->_openHealRoomButton = MakeButton("HealButton", root, {0.0f, -300.0f});
  screen->_openTaskRoomButton = MakeButton("TaskButton", root, {300.0f, -300.0f});
  screen->_startAttackButton = MakeButton("StartAttackButton", root, {-300.0f, -500.0f});
  screen->_startInvasionButton = MakeButton("StartInvasionButton", root, {300.0f, -500.0f});
  screen->CloseButton = MakeButton("CloseButton", root, {0.0f, -700.0f});
  const auto self = screen;
  screen->CloseButton->onClick.Connect([self] {
    if (self) self->Close();
  });
  screen->_invasionBG = Make<UIElementToggler>("InvasionBG", root);
  screen->_destroyedHubImage = Make<ui::Image>("Destroyed", root);
  auto timer = ui::CreateUiObject("Timer", root);
  screen->_timerDisplay = timer->AddComponent<TimerDisplay>();
  // The text shares the Timer object with the display, so moving _timerTextTransform moves the
  // countdown itself.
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
  // These are looked up as template names, so "JailRoom" has to stay equal to
  // UIJailHubRoom::TEMPLATE_NAME.
  screen->_jailRoomPrefab = "JailRoom";
  screen->_healRoomPrefab = "HealRoom";
  screen->_taskRoomPrefab = "TaskRoom";
  HubRoomTemplates::RegisterMissing();
  // Has to come after the parts are made, since it finds them among the root's objects.
  LayOut(rootObject);
}

}  // namespace

engine::Template UIHubScreen::CreateTemplate() { return {TEMPLATE_NAME, Build}; }

}  // namespace game
