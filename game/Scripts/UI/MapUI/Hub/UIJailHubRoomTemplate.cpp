/*
 * Builds the jail room's backdrop, panel, three pages and message box, and stores them in the
 * fields that UIJailHubRoom works with. Build runs once per room and wires the page buttons to the
 * room's page changes, with only the amount page left active. It also sets the two cell templates,
 * which are not built here but later, one object per alien, when the room fills its selection and
 * confirm pages.
 */
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/MapUI/Hub/JailAlienButton.h"
#include "Scripts/UI/MapUI/Hub/UIJailHubRoom.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

constexpr ui::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.7f};
constexpr ui::Color kPanel{0.09f, 0.11f, 0.16f, 0.95f};
constexpr glm::vec2 kPanelSize{900.0f, 1400.0f};
// Cells are placed 200 apart by UIJailHubRoom::MakeCell, so 180 leaves a gap of 20; a size above
// 200 would make neighbours overlap.
constexpr glm::vec2 kCellSize{180.0f, 180.0f};

ObjectRef Page(engine::GameObject& parent, const std::string& name) {
  auto page = ui::CreateUiObject(name, engine::RefTo(&parent));
  page->GetComponent<ui::RectTransform>()->FillParent();
  return page;
}

// Free places of the three tiers, side by side.
void AddCounters(engine::GameObject& page, float y, engine::Ref<TierSlotCounter>& one, engine::Ref<TierSlotCounter>& two,
                 engine::Ref<TierSlotCounter>& three) {
  // Pointers to the caller's own fields, so the loop can fill the room's counters directly; the
  // order must stay in step with the names.
  engine::Ref<TierSlotCounter>* counters[] = {&one, &two, &three};
  const char* names[] = {"TierOne", "TierTwo", "TierThree"};
  for (int i = 0; i < 3; ++i) {
    auto object = uibuild::AddPanel(page, names[i], {200.0f, 120.0f}, kPanel);
    // The x positions come out as -250, 0 and 250; at 200 wide, the counters stand 50 apart.
    object->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-250.0f + 250.0f * static_cast<float>(i), y});
    auto counter = object->AddComponent<TierSlotCounter>();
    counter->_counterBackground = object->GetComponent<ui::Image>();
    counter->_counterBackgrounds = {"TierCounterFull", "TierCounterFree"};
    counter->_numberText = uibuild::AddText(*object, "Number", "0", 48, {0.0f, 0.0f}, {200.0f, 120.0f});
    *counters[i] = counter;
  }
}

ObjectRef Content(engine::GameObject& parent, const std::string& name, float y) {
  auto content = ui::CreateUiObject(name, engine::RefTo(&parent));
  auto rect = content->GetComponent<ui::RectTransform>();
  // Wide enough for a row of four cells: their centres run from -300 to 300, so their outer edges
  // reach -390 and 390 within the 800.
  rect->SetSizeDelta({800.0f, 560.0f});
  rect->SetAnchoredPosition({0.0f, y});
  return content;
}

// Shared look of both kinds of cell: a background on the root, three pictures in tier order and an
// icon at 80% of the cell, 144 by 144.
void TieredSlotLook(engine::GameObject& root, TieredAlienSlot& slot) {
  auto rect = ui::EnsureRectTransform(root);
  rect->SetSizeDelta(kCellSize);
  slot._slotBackGround = root.AddComponent<ui::Image>();
  slot._tierImages = {"AlienTierOne", "AlienTierTwo", "AlienTierThree"};
  auto icon = ui::CreateUiObject("Icon", engine::RefTo(&root));
  icon->GetComponent<ui::RectTransform>()->SetSizeDelta(kCellSize * 0.8f);
  slot._alienImage = icon->AddComponent<ui::Image>();
  // Lets a touch on the icon through to the cell beneath, which on the selection page carries the
  // button.
  slot._alienImage->SetRaycastTarget(false);
}

void Build(engine::GameObject& root) {
  uibuild::MakeBlockingBackdrop(root, kBackdrop);
  auto panel = uibuild::AddPanel(root, "Panel", kPanelSize, kPanel);
  auto room = root.AddComponent<UIJailHubRoom>();
  // The level and the timer sit on the panel rather than on a page, so they stay visible through
  // page changes.
  room->_roomLevelText = uibuild::AddText(*panel, "RoomLevel", "1", 48, {0.0f, 620.0f}, {400.0f, 80.0f});
  room->_timerText = uibuild::AddText(*panel, "ClearingTimer", "", 40, {0.0f, 540.0f}, {600.0f, 70.0f});
  // The button handlers hold this reference and test it on each press, since the room may have
  // been destroyed by then.
  const engine::Ref<UIJailHubRoom> self = room;

  auto amount = Page(*panel, "AmountPage");
  room->_amountParent = amount;
  AddCounters(*amount, 300.0f, room->_amount_tierOneCount, room->_amount_tierTwoCount, room->_amount_tierThreeCount);
  uibuild::AddButton(*amount, "SelectButton", "Offload aliens", {0.0f, 0.0f})->onClick.Connect([self] {
    if (self) self->SwapToAlienSelection();
  });
  uibuild::AddButton(*amount, "CloseButton", "Close", {0.0f, -600.0f})->onClick.Connect([self] {
    if (self) self->Close();
  });

  auto selection = Page(*panel, "SelectionPage");
  room->_selectionParent = selection;
  AddCounters(*selection, 420.0f, room->_selection_tierOneCount, room->_selection_tierTwoCount,
              room->_selection_tierThreeCount);
  room->_selection_capturedAliensView = Content(*selection, "CapturedAliens", 40.0f);
  // A child of the view, so hiding the view when there are no aliens hides the cells' parent with
  // it.
  room->_selection_capturedAliensContent = Content(*room->_selection_capturedAliensView, "Content", 0.0f);
  room->_confirmSelectionButton = uibuild::AddButton(*selection, "ConfirmSelectionButton", "Next", {200.0f, -600.0f});
  room->_confirmSelectionButton->onClick.Connect([self] {
    if (self) self->SwapFromSelectToConfirmPage();
  });
  uibuild::AddButton(*selection, "BackButton", "Back", {-200.0f, -600.0f})->onClick.Connect([self] {
    if (self) self->SwapFromSelectToAmount();
  });
  selection->SetActive(false);

  auto confirm = Page(*panel, "ConfirmPage");
  room->_confirmParent = confirm;
  room->_confirm_capturedAliensContent = Content(*confirm, "Content", 100.0f);
  // No handler is connected here, because the room subscribes ConfirmToServer itself in OnEnable;
  // a second one would send the offload twice.
  room->_confirmDropOffButton = uibuild::AddButton(*confirm, "DropOffButton", "Send to jail", {200.0f, -600.0f});
  uibuild::AddButton(*confirm, "BackButton", "Back", {-200.0f, -600.0f})->onClick.Connect([self] {
    if (self) self->SwapFromConfirmToSelection();
  });
  confirm->SetActive(false);

  // The background and the message belong to the panel, not to a page, so the thanks can still be
  // shown once all three pages are hidden.
  auto background = uibuild::AddPanel(*panel, "GeneralBackground", kPanelSize, kBackdrop);
  background->SetActive(false);
  room->_generalBackground = background->GetComponent<ui::Image>();
  auto info = uibuild::AddPanel(*panel, "GeneralInfo", {800.0f, 300.0f}, kPanel);
  info->SetActive(false);
  room->_generalInfo = info->AddComponent<SimplePopup>();
  room->_generalInfo->SetDestroyOnClose(false);  // told again on every page change
  room->_generalInfo->_text = uibuild::AddText(*info, "Text", "", 40, {0.0f, 0.0f}, {760.0f, 260.0f});

  room->_alienButtonPrefab = {"JailAlienButton", [](engine::GameObject& button) {
                                auto alien = button.AddComponent<JailAlienButton>();
                                // JailAlienButton is passed as a TieredAlienSlot, so it gets the
                                // same look as the confirm page's cells before its own button and
                                // marker are added.
                                TieredSlotLook(button, *alien);
                                alien->_actionButton = button.AddComponent<ui::Button>();
                                auto context = ui::CreateUiObject("Context", engine::RefTo(&button));
                                context->GetComponent<ui::RectTransform>()->SetSizeDelta(kCellSize * 0.4f);
                                alien->_contextIndicator = context->AddComponent<ui::Image>();
                                // Like the icon, the marker must not take the touch meant for the
                                // button.
                                alien->_contextIndicator->SetRaycastTarget(false);
                                alien->_contextSprite = {"JailAlienDisabled", "JailAlienSelected"};
                              }};
  // The confirm page's cells have no button: they only show what was picked, and changing it means
  // going back to the selection.
  room->_tierSlotPrefab = {"TieredAlienSlot", [](engine::GameObject& slot) {
                             TieredSlotLook(slot, *slot.AddComponent<TieredAlienSlot>());
                           }};
}

}  // namespace

engine::Template UIJailHubRoom::CreateTemplate() { return {TEMPLATE_NAME, Build}; }

}  // namespace game
