/*
 * Builds the fight's user interface in code and hands its parts to one ARGameCanvasController,
 * which it returns. Pages, pop-ups and arrows are created hidden, and the controller's fields are
 * the handles for showing them later. Pages let touches through while pop-ups block them. Buttons
 * call back into the controller through OnClick, except for the confirm button of the run-away
 * request. The end page, the destroyed-items pop-up and the error pop-up are stored as templates
 * only.
 */
#include "Scripts/AR/FightCanvasLayout.h"

#include <string>

#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/CombatHUD/CombatHudTemplate.h"
#include "Scripts/AR/DestroyedItemPopup.h"
#include "Scripts/AR/EndScreenPage.h"
#include "Scripts/AR/ScanEffectController.h"
#include "Scripts/Core/Timers/TimerDisplay.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/Extentions/Widgets/UISmoothProgressBar.h"
#include "Scripts/UI/Popups/PopupTemplates.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "ui/UiObject.h"

namespace game {

namespace {

constexpr ui::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr ui::Color kPanel{0.09f, 0.11f, 0.16f, 0.95f};
constexpr ui::Color kArrow{1.0f, 0.85f, 0.2f, 1.0f};
constexpr int kHintFontSize = 48;

// A page lets touches through to the room: the player taps beacons through it.
engine::Ref<engine::GameObject> AddPage(engine::GameObject& canvas, const std::string& name, const std::string& hint) {
  // The page is stretched over its parent, so positions on it are measured against the whole
  // canvas. An empty hint adds no text object; DirectUI, CountDownPage and GameUI use that because
  // they bring content of their own.
  auto page = ui::CreateUiObject(name, engine::RefTo(&canvas));
  ui::EnsureRectTransform(*page)->FillParent();
  if (!hint.empty()) uibuild::AddText(*page, "Hint", hint, kHintFontSize, {0.0f, 700.0f}, {1000.0f, 200.0f});
  page->SetActive(false);
  return page;
}

// Unlike a page, a pop-up lies on a blocking backdrop, so taps don't reach the room behind it. The
// panel must keep the name "Panel", since BuildFightCanvas finds it by that name to add the
// buttons.
engine::Ref<SimplePopup> AddPopup(engine::GameObject& canvas, const std::string& name, const std::string& message) {
  auto root = ui::CreateUiObject(name, engine::RefTo(&canvas));
  uibuild::MakeBlockingBackdrop(*root, kBackdrop);
  auto panel = uibuild::AddPanel(*root, "Panel", {860.0f, 560.0f}, kPanel);
  auto popup = root->AddComponent<SimplePopup>();
  popup->_text = uibuild::AddText(*panel, "Text", message, 44, {0.0f, 80.0f}, {780.0f, 320.0f});
  // The controller holds on to this one object for the whole fight, so closing it must hide it and
  // not destroy it; otherwise it could not be opened a second time.
  popup->SetDestroyOnClose(false);
  root->SetActive(false);
  return popup;
}

// An arrow only points the way. As a raycast target it would swallow taps meant for the room
// behind it. The position is set afterwards because the panel is created without one.
engine::Ref<engine::GameObject> AddArrow(engine::GameObject& parent, const std::string& name, const glm::vec2& position) {
  auto arrow = uibuild::AddPanel(parent, name, {140.0f, 140.0f}, kArrow);
  arrow->GetComponent<ui::RectTransform>()->SetAnchoredPosition(position);
  arrow->GetComponent<ui::Image>()->SetRaycastTarget(false);
  arrow->SetActive(false);
  return arrow;
}

// The handler keeps its own copies of the reference and the action, since both parameters are gone
// by the time of a click. The reference is tested at each click, so a controller that no longer
// exists is not called.
template <class F>
void OnClick(const engine::Ref<ui::Button>& button, const engine::Ref<ARGameCanvasController>& canvas, F action) {
  button->onClick.Connect([canvas, action] { if (canvas) action(*canvas); }, canvas.Get());
}

}  // namespace

engine::Ref<ARGameCanvasController> BuildFightCanvas(const engine::Ref<engine::GameObject>& canvasObject,
                                                     const engine::Ref<ARScanningController>& scanning,
                                                     const engine::Ref<ScanEffectController>& scanEffect) {
  // The canvas object is used without a test, so the caller must pass one that exists.
  auto& canvas = *canvasObject;
  auto controller = canvas.AddComponent<ARGameCanvasController>();
  controller->_arScanningController = scanning;
  controller->_scanEffectController = scanEffect;

  controller->_waitingBeforeScanPage = AddPage(canvas, "WaitingBeforeScanPage", "Move your phone slowly around the room");
  controller->_scanUI = AddPage(canvas, "ScanUI", "Scanning the room...");
  auto barObject = uibuild::AddPanel(*controller->_scanUI, "ScannerBar", {800.0f, 40.0f}, kPanel);
  // The bar and its fill both give up touches, as the scan page they lie on lets the player reach
  // the room.
  barObject->GetComponent<ui::Image>()->SetRaycastTarget(false);
  auto bar = barObject->AddComponent<UISmoothProgressBar>();
  auto fill = uibuild::AddPanel(*barObject, "Fill", {800.0f, 40.0f}, kArrow);
  fill->GetComponent<ui::Image>()->SetRaycastTarget(false);
  bar->_filledBar = fill->GetComponent<ui::Image>();
  // The fill amount only has an effect on an image of the Filled type. The fill is as large as the
  // bar, 800 by 40, so an amount of 0.5 covers 400 of its width and 1 covers it all.
  bar->_filledBar->SetType(ui::ImageType::Filled);
  bar->_filledBar->SetFillAmount(0.0f);  // empty until the first beacon stands
  controller->_scannerProgressBar = bar;

  controller->_directUI = AddPage(canvas, "DirectUI", "");
  // Positive y is up and positive x is right, as the four arrows show: 800 above and below the
  // middle, 450 to either side.
  controller->_upArrow = AddArrow(*controller->_directUI, "UpArrow", {0.0f, 800.0f});
  controller->_DownArrow = AddArrow(*controller->_directUI, "DownArrow", {0.0f, -800.0f});
  controller->_leftArrow = AddArrow(*controller->_directUI, "LeftArrow", {-450.0f, 0.0f});
  controller->_rightArrow = AddArrow(*controller->_directUI, "RightArrow", {450.0f, 0.0f});
  controller->_chooseSpawnPage = AddPage(canvas, "ChooseSpawnPage", "Tap a portal to choose it");
  controller->_alignPage = AddPage(canvas, "AlignPage", "Walk to the portal and keep it in view");
  // This page has no hint; its one text starts empty and is kept in _countDownText for the
  // controller to write.
  controller->_countDownPage = AddPage(canvas, "CountDownPage", "");
  controller->_countDownText = uibuild::AddText(*controller->_countDownPage, "CountDownText", "", 200, {0.0f, 0.0f}, {600.0f, 400.0f});
  controller->_gameUI = AddPage(canvas, "GameUI", "");
  controller->_combatHud = MakeCombatHud(canvas, *controller->_gameUI);

  controller->_timeoutPage = AddPopup(canvas, "TimeoutPage", "No floor found yet. Look around the room once more.");
  // Find("Panel") searches below the pop-up's own object, so the three pop-ups can each have a
  // child of that name without being confused.
  auto scanAgain = uibuild::AddButton(*controller->_timeoutPage->gameObject().Find("Panel"), "ScanAgainButton", "Scan again",
                                      {-200.0f, -190.0f});
  OnClick(scanAgain, controller, [](ARGameCanvasController& c) { c.ScanAgain(); });
  auto timeoutRunAway = uibuild::AddButton(*controller->_timeoutPage->gameObject().Find("Panel"), "RunAwayButton", "Run away",
                                           {200.0f, -190.0f});
  // Running away from here goes through TurnOnRunAwayPage, like the "Run" button on the canvas, so
  // the three ways out share one path.
  OnClick(timeoutRunAway, controller, [](ARGameCanvasController& c) { c.TurnOnRunAwayPage(); });
  controller->_NoCameraAccessPage =
      AddPopup(canvas, "NoCameraAccessPage", "The camera may not be used. Allow it in the phone's settings to scan the room.");
  // With no camera there is nothing to scan again, so this pop-up has a single button, placed in
  // the middle.
  auto noCameraRunAway = uibuild::AddButton(*controller->_NoCameraAccessPage->gameObject().Find("Panel"), "RunAwayButton",
                                            "Run away", {0.0f, -190.0f});
  OnClick(noCameraRunAway, controller, [](ARGameCanvasController& c) { c.TurnOnRunAwayPage(); });
  controller->_runAwayRequestPage = AddPopup(canvas, "RunAwayRequestPage", "Run away from this fight?");
  auto stay = uibuild::AddButton(*controller->_runAwayRequestPage->gameObject().Find("Panel"), "StayButton", "Stay",
                                 {200.0f, -190.0f});
  OnClick(stay, controller, [](ARGameCanvasController& c) { c.TurnOffRunAwayPage(); });
  // "ConfirmButton" is the fight controller's to bind: it runs away.
  uibuild::AddButton(*controller->_runAwayRequestPage->gameObject().Find("Panel"), "ConfirmButton", "Run away",
                     {-200.0f, -190.0f});

  // The notice is a child of the canvas itself, not of a page, so switching pages doesn't hide it.
  // The controller needs the object rather than the text, as it is only turned on and off.
  controller->_lowLightNotification = engine::RefTo(&uibuild::AddText(canvas, "LowLightNotification",
                                                                      "It is too dark to see the room", 40, {0.0f, 850.0f},
                                                                      {1000.0f, 100.0f})
                                                         ->gameObject());
  controller->_lowLightNotification->SetActive(false);
  controller->_runawayButton = uibuild::AddButton(canvas, "RunawayButton", "Run", {-380.0f, 860.0f});
  OnClick(controller->_runawayButton, controller, [](ARGameCanvasController& c) { c.TurnOnRunAwayPage(); });

  // The invasion widget is assembled completely and then hidden as a whole. Its won and lost texts
  // are also hidden one by one, so showing the widget doesn't show them along with it.
  auto invasion = uibuild::AddPanel(canvas, "InvasionWidget", {300.0f, 120.0f}, kPanel);
  invasion->GetComponent<ui::RectTransform>()->SetAnchoredPosition({380.0f, 860.0f});
  controller->_invasionsUI = invasion->GetComponent<ui::Image>();
  controller->_invasionAlienCount = uibuild::AddText(*invasion, "AliensLeft", "", 40, {0.0f, 20.0f}, {280.0f, 60.0f});
  auto timerText = uibuild::AddText(*invasion, "Timer", "", 32, {0.0f, -30.0f}, {280.0f, 50.0f});
  controller->_invasionTimer = timerText->gameObject().AddComponent<TimerDisplay>();
  // The timer component sits on the text's own object but doesn't look for it; the text has to be
  // handed over here.
  controller->_invasionTimer->_timerText = timerText;
  controller->_invasionWonText = uibuild::AddText(*invasion, "WonText", "Invasion repelled!", 32, {0.0f, -90.0f}, {300.0f, 60.0f});
  // Both results occupy the same spot, so at most one of them may be visible at a time.
  controller->_invasionLostText = uibuild::AddText(*invasion, "LostText", "Invasion lost", 32, {0.0f, -90.0f}, {300.0f, 60.0f});
  controller->_invasionWonText->gameObject().SetActive(false);
  controller->_invasionLostText->gameObject().SetActive(false);
  controller->_invasionWon = "invasion_won";
  controller->_invasionLost = "invasion_lost";
  invasion->SetActive(false);

  // These are recipes, not objects: nothing of them exists on the canvas until they are
  // instantiated.
  controller->_EndScreenPrefab = EndScreenPage::CreateTemplate();
  controller->_destroyedItemPopupPrefab = DestroyedItemPopup::CreateTemplate();
  controller->_ErrorScreenPrefab = PopupTemplates::ErrorPopup();
  return controller;
}

}  // namespace game
