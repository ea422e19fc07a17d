/*
 * Builds the map canvas as a tree of UI objects in code and stores the parts in the fields of the
 * components that drive them. BuildInGameCanvas is the way in: it makes the root and its
 * controller, then fills the HUD group, and last adds the notices beside that group. The helpers
 * each create one kind of widget and return the component the caller still has to wire, so the
 * object itself is reached back through gameObject(). Creation order matters, since later siblings
 * lie over earlier ones and handlers capture components that must already exist.
 */
#include "Scripts/UI/MapUI/Canvas/InGameCanvasLayout.h"

#include <string>

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/MapUI/Hud/UIAlienBagCounter.h"
#include "Scripts/UI/MapUI/Hud/UIExperienceBar.h"
#include "Scripts/UI/MapUI/Hud/UIHealth.h"
#include "Scripts/UI/MapUI/Hud/UIStepsProgressBar.h"
#include "Scripts/UI/MapUI/Menus/MapMenuTemplates.h"
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"
#include "Scripts/UI/Notifications/TaskNotificationHandler.h"
#include "Scripts/UI/Tasks/TaskTemplates.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

constexpr ui::Color kBarBack{0.1f, 0.1f, 0.1f, 0.8f};
// Shared by the pre-fight pop-up and the notices; alpha 0.6 leaves what lies behind dimly visible.
constexpr ui::Color kPopupShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr ui::Color kPanel{0.12f, 0.14f, 0.2f, 1.0f};
constexpr ui::Color kSlotColor{0.3f, 0.3f, 0.35f, 1.0f};
constexpr glm::vec2 kBarSize{500.0f, 48.0f};
constexpr glm::vec2 kSlotSize{200.0f, 200.0f};

// Needs an object that already has a RectTransform. It hands the same object back, so that
// creating, placing and adding a component can be chained in one expression.
ObjectRef Place(const ObjectRef& object, const glm::vec2& position, const glm::vec2& size) {
  auto rect = object->GetComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

// A bar's back and its filled image, named "Fill".
engine::Ref<ui::Image> AddBar(const ObjectRef& parent, const std::string& name, const glm::vec2& position) {
  // The result is the fill, not the bar: callers get to the bar as the fill's parent, and put the
  // driving component and the texts there.
  auto bar = Place(ui::CreateUiObject(name, parent), position, kBarSize);
  bar->AddComponent<ui::Image>()->SetColor(kBarBack);
  auto fill = Place(ui::CreateUiObject("Fill", bar), {0.0f, 0.0f}, kBarSize)->AddComponent<ui::Image>();
  fill->SetType(ui::ImageType::Filled);
  fill->SetFillMethod(ui::FillMethod::Horizontal);
  // The fill only shows a value, so it must not take pointer hits.
  fill->SetRaycastTarget(false);
  return fill;
}

void BuildHud(const ObjectRef& hud) {
  auto xp = AddBar(hud, "ExperienceBar", {-250.0f, 900.0f});
  auto experience = xp->gameObject().parent()->AddComponent<UIExperienceBar>();
  experience->_progress = xp;
  // With both centred, half the bar (250) plus half the label (40) gives 290, so the label ends
  // exactly at the bar's left edge.
  experience->_level = uibuild::AddText(*xp->gameObject().parent(), "Level", "", 36, {-290.0f, 0.0f}, {80.0f, 48.0f});

  auto hp = AddBar(hud, "HealthBar", {-250.0f, 840.0f});
  auto health = hp->gameObject().parent()->AddComponent<UIHealth>();
  health->_healthBar = hp;
  // Sits on the fill's own object beside the image, unlike UIHealth, which sits on the bar.
  health->_healthBarColor = hp->gameObject().AddComponent<UIGradient>();
  health->_hasText = true;
  health->_healthBarHealthAmount =
      uibuild::AddText(*hp->gameObject().parent(), "Amount", "", 32, {0.0f, 0.0f}, kBarSize);
  // The third values run from high to low: 0.6, 0.3, -1. The last is below every fraction from 0
  // to 1, so even empty health lies above it. Keep the order when adding a colour.
  health->progressBarColors = {{{0.2f, 0.8f, 0.2f, 1.0f}, {0.4f, 0.9f, 0.3f, 1.0f}, 0.6f},
                               {{0.9f, 0.7f, 0.1f, 1.0f}, {0.9f, 0.8f, 0.2f, 1.0f}, 0.3f},
                               {{0.8f, 0.1f, 0.1f, 1.0f}, {0.9f, 0.3f, 0.2f, 1.0f}, -1.0f}};

  auto stepsFill = AddBar(hud, "StepsBar", {-250.0f, 780.0f});
  auto steps = stepsFill->gameObject().parent()->AddComponent<UIStepsProgressBar>();
  steps->_filledBar = stepsFill;
  steps->_stepCount = uibuild::AddText(*stepsFill->gameObject().parent(), "StepCount", "", 32, {0.0f, 0.0f}, kBarSize);

  auto bag = Place(ui::CreateUiObject("AlienBagCounter", hud), {400.0f, 900.0f}, {200.0f, 80.0f});
  bag->AddComponent<UIAlienBagCounter>()->_aliensCaughtText =
      uibuild::AddText(*bag, "Count", "0", 40, {0.0f, 0.0f}, {200.0f, 80.0f});
}

// Makes a full-screen notice with an empty text and an OK button. The caller gets it hidden and
// with its text reference set, so showing it needs a message first.
engine::Ref<SimplePopup> AddNotice(const ObjectRef& parent, const std::string& name) {
  auto root = ui::CreateUiObject(name, parent);
  uibuild::MakeBlockingBackdrop(*root, kPopupShade);
  auto popup = root->AddComponent<SimplePopup>();
  popup->SetDestroyOnClose(false);  // shown again for every tap out of range
  auto panel = uibuild::AddPanel(*root, "Panel", {800.0f, 400.0f}, kPanel);
  popup->_text = uibuild::AddText(*panel, "Text", "", 40, {0.0f, 60.0f}, {760.0f, 200.0f});
  auto close = uibuild::AddButton(*panel, "CloseButton", "OK", {0.0f, -120.0f});
  // The reference is tested at the click, so a press after it has become empty does nothing.
  close->onClick.Connect([popup] {
    if (popup) popup->Hide();
  });
  root->SetActive(false);
  return popup;
}

// Button and slot sit on one object but are kept in different fields of the pop-up, so the slot is
// returned and the button goes out through the reference parameter.
template <class Slot>
engine::Ref<Slot> AddSlot(const ObjectRef& parent, const std::string& name, const glm::vec2& position,
                          engine::Ref<ui::Button>& button) {
  auto object = Place(ui::CreateUiObject(name, parent), position, kSlotSize);
  auto background = object->AddComponent<ui::Image>();
  background->SetColor(kSlotColor);
  button = object->AddComponent<ui::Button>();
  auto slot = object->AddComponent<Slot>();
  slot->_slotImage = background;
  slot->_fullSprite = "TransitionSlotFull";
  slot->_emptySprite = "TransitionSlotEmpty";
  slot->_commonBorder = "BorderCommon";
  slot->_uncommonBorder = "BorderUncommon";
  slot->_rareBorder = "BorderRare";
  slot->_legendaryBorder = "BorderLegendary";
  slot->_mythicalBorder = "BorderMythical";
  // The icon is 160 of the slot's 200 units, leaving a 20 unit rim of background. The rarity image
  // comes after it at full size and so lies over it; neither takes hits, which leaves them to the
  // slot's button.
  slot->_itemImage = Place(ui::CreateUiObject("Icon", object), {0.0f, 0.0f}, kSlotSize * 0.8f)->AddComponent<ui::Image>();
  slot->_itemImage->SetRaycastTarget(false);
  slot->_rarityImage = Place(ui::CreateUiObject("Rarity", object), {0.0f, 0.0f}, kSlotSize)->AddComponent<ui::Image>();
  slot->_rarityImage->SetRaycastTarget(false);
  return slot;
}

// The root is switched off before the component is added and its fields are filled, so the pop-up
// is never active while half wired.
engine::Ref<AlienPreFightPopUp> BuildPreFightPopup(const ObjectRef& parent) {
  auto root = ui::CreateUiObject("AlienPreFightPopUp", parent);
  root->SetActive(false);
  uibuild::MakeBlockingBackdrop(*root, kPopupShade);
  auto popup = root->AddComponent<AlienPreFightPopUp>();
  auto panel = uibuild::AddPanel(*root, "Panel", {960.0f, 1200.0f}, kPanel);
  popup->_invasionEnemyText = uibuild::AddText(*panel, "InvasionEnemyText", "Invasion enemy!", 44, {0.0f, 520.0f}, {900.0f, 80.0f});
  popup->_invasionEnemyText->gameObject().SetActive(false);

  // A braced list is evaluated left to right, so slot 0 belongs to _weaponOneButton and slot 1 to
  // _weaponTwoButton.
  popup->_weaponSlots = {AddSlot<TransitionScreenSlot>(panel, "WeaponOneButton", {-120.0f, 300.0f}, popup->_weaponOneButton),
                         AddSlot<TransitionScreenSlot>(panel, "WeaponTwoButton", {120.0f, 300.0f}, popup->_weaponTwoButton)};
  popup->_shieldSlots = {AddSlot<TransitionScreenSlot>(panel, "ShieldButton", {0.0f, 60.0f}, popup->_shieldButton)};
  const char* items[] = {"ItemOneButton", "ItemTwoButton", "ItemThreeButton"};
  // Pointers to the pop-up's fields let the loop fill three separate members; names and fields
  // must stay in the same order.
  engine::Ref<ui::Button>* itemButtons[] = {&popup->_itemOneButton, &popup->_itemTwoButton, &popup->_itemThreeButton};
  for (int i = 0; i < 3; ++i) {
    // x comes out as -240, 0 and 240, which leaves 40 units between slots 200 wide.
    auto slot = AddSlot<TransitionScreenSlotItem>(panel, items[i], {-240.0f + 240.0f * static_cast<float>(i), -180.0f},
                                                  *itemButtons[i]);
    slot->_amountText = uibuild::AddText(slot->gameObject(), "Amount", "0", 32, {60.0f, -70.0f}, {80.0f, 50.0f});
    // Pushed in loop order, so an index in _itemSlots matches the item button of the same
    // position.
    popup->_itemSlots.push_back(slot);
  }
  popup->_startFightButton = uibuild::AddButton(*panel, "StartFightButton", "Fight!", {180.0f, -450.0f});
  popup->_closeButton = uibuild::AddButton(*panel, "CloseButton", "Close", {-180.0f, -450.0f});

  // Over the pop-up's panel, so that its own buttons are covered while it is shown.
  popup->_errorPopup = AddNotice(root, "ErrorPopup");
  // The canvas's own two notices leave these two settings alone; only this one gets a lifetime.
  popup->_errorPopup->_autoHide = true;
  popup->_errorPopup->_timeToLive = AlienPreFightPopUp::POPUP_LIFETIME;
  return popup;
}

}  // namespace

// Returns the controller of a canvas that is still inactive; switching it on is left to the
// caller.
engine::Ref<InGameCanvasController> BuildInGameCanvas(const ObjectRef& parent) {
  auto root = ui::CreateUiObject("InGameCanvas", parent);
  ui::EnsureRectTransform(*root)->FillParent();
  root->SetActive(false);
  auto controller = root->AddComponent<InGameCanvasController>();

  auto hud = ui::CreateUiObject("Hud", root);
  ui::EnsureRectTransform(*hud)->FillParent();
  controller->_inGameUI = hud;
  BuildHud(hud);
  auto inventory = uibuild::AddButton(*hud, "InventoryButton", "Inventory", {340.0f, -860.0f});
  inventory->onClick.Connect([controller] {
    if (controller) controller->ShowInventory(std::nullopt, 0);
  });
  auto icon = Place(ui::CreateUiObject("NearInvasionIcon", hud), {400.0f, 780.0f}, {100.0f, 100.0f});
  controller->_nearInvasionIcon = icon->AddComponent<ui::Image>();
  // Only the image is disabled. Its object stays active, so enabling the component is enough to
  // show the icon.
  controller->_nearInvasionIcon->SetEnabled(false);
  // Must run before the radial menu is instantiated by its template name.
  MapMenuTemplates::RegisterMissing();
  // An empty result is accepted: the HUD is then built without a radial menu.
  if (auto radial = engine::Templates::Instantiate(MapMenuTemplates::RADIAL_MENU, hud))
    radial->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-300.0f, -640.0f});
  TaskTemplates::RegisterMissing();
  auto notifications = Place(ui::CreateUiObject("TaskNotifications", hud), {400.0f, 640.0f}, {100.0f, 100.0f});
  auto taskNotifications = notifications->AddComponent<TaskNotificationHandler>();
  // The handler receives a template name, not an object, hence the registration above.
  taskNotifications->_taskStatusPopupPrefab = TaskTemplates::TASK_STATUS_POPUP;
  taskNotifications->_notificationImage = notifications->AddComponent<ui::Image>();
  // Being a child of the HUD, the pop-up disappears with it when _inGameUI is deactivated. Pop-up
  // and controller then refer to each other.
  controller->_spaceshipClickPopup = BuildPreFightPopup(hud);
  controller->_spaceshipClickPopup->_gameCanvasController = controller;

  // Children of the root and created after the HUD, so both notices lie over it and do not depend
  // on its being active.
  controller->_generalInfoPopup = AddNotice(root, "GeneralInfoPopup");
  controller->_spaceshipOutOfRangePopup = AddNotice(root, "SpaceshipOutOfRangePopup");
  return controller;
}

}  // namespace game
