/*
 * Walks the player through the menus as a chain of short handlers, each one setting up what the
 * next needs. A press handler hides its own overlay pieces, subscribes to the screen's opening
 * signal, starts a time-out and only then opens the screen; the signal's handler ends both and
 * points at the next control. Explaining texts advance through BindNextTap instead. The inventory,
 * the alien bag and the heat gun's cell are kept from the moment they appear, for the later
 * handlers to use. A target the player would have to press but that cannot be found leads to
 * Abandon, so the overlay never waits on it.
 */
#include "Scripts/Tutorial/Actions/TutorialPostFightAction.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/UI/AlienBag/AlienBagScreen.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"
#include "Scripts/UI/ItemInfo/WeaponChargeableScreen.h"
#include "Scripts/UI/MapUI/Menus/MenuSelectionScreen.h"
#include "engine/Log.h"

namespace game {

// The menu is looked up once here, and the later handlers use it without a check, so the step must
// not be started unless this lookup succeeded.
void TutorialPostFightAction::Init(TutorialPlayer& tutorialPlayer) {
  TutorialAction::Init(tutorialPlayer);
  _menuSelectionScreen = GetComponentReference<MenuSelectionScreen>();
}

void TutorialPostFightAction::StartAction() {
  gameObject().SetActive(true);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  // The animation, the pressable button and the cutout are separate pieces, so all three have to
  // be laid over the same control; moving one alone would show the player a spot that does not
  // react.
  PlaceOver(_onTapAnimation, _menuSelectionScreen->TurnOnRadialButton());
  PlaceOver(_menuSelectionOffButton, _menuSelectionScreen->TurnOnRadialButton());
  PlaceOver(_menuSelectionOffCutout, _menuSelectionScreen->TurnOnRadialButton());
}

void TutorialPostFightAction::OnRadialSelectionClick() {
  SetShown(_menuSelectionOffButton, false);
  SetShown(_menuSelectionOffCutout, false);
  // Subscription and time-out both come before OpenScreen: if the menu signalled during that call,
  // a later subscription would miss it, and a later time-out would start after its own stop and
  // run on.
  _menuOpened = _menuSelectionScreen->OnOpenAnimEnd.Subscribe(this, &TutorialPostFightAction::OnSelectionOpened);
  StartWaitTimeOut("the radial menu to open", SCREEN_WAIT_SECONDS);
  _menuSelectionScreen->OpenScreen();
  SetShown(_onTapAnimation, false);
}

void TutorialPostFightAction::OnSelectionOpened() {
  // The connection serves for one opening only; left in place, reopening the menu later would run
  // this step again and put the overlay back on the inventory button.
  _menuOpened.Disconnect();
  StopWaitTimeOut();
  SetShown(_onTapAnimation, true);
  SetShown(_menuSelectionOffCutout, true);
  PlaceOver(_onTapAnimation, _menuSelectionScreen->InventoryButton());
  PlaceOver(_inventoryButton, _menuSelectionScreen->InventoryButton());
  PlaceOver(_menuSelectionButtonsCutout, _menuSelectionScreen->InventoryButton());
}

void TutorialPostFightAction::OnInventoryClick() {
  SetShown(_inventoryButton, false);
  SetShown(_menuSelectionButtonsCutout, false);
  SetShown(_onTapAnimation, false);
  SetShown(_menuSelectionOffCutout, false);
  // This signal belongs to the game's events and not to one screen, since the inventory is not
  // known yet; the handler receives the opened screen as its argument.
  _inventoryOpened = GameplayEvents::OnInventoryOpened().Subscribe(this, &TutorialPostFightAction::OnInventoryOpened);
  StartWaitTimeOut("the inventory to open", SCREEN_WAIT_SECONDS);
  _menuSelectionScreen->OpenInventory();
}

void TutorialPostFightAction::OnInventoryOpened(InventoryScreen& inventory) {
  _inventoryOpened.Disconnect();
  StopWaitTimeOut();
  // Kept for the cell lookup, the item screen and the closing. Those handlers test it before use,
  // as the player's taps and some frames lie in between.
  _inventoryScreen = inventory.Self<InventoryScreen>();
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  SetShown(_menuSelectionButtonsCutout, false);
  StartCoroutine(ShowHeatGunCell());
}

// The grid lays its cells out over the next frames.
engine::Routine TutorialPostFightAction::ShowHeatGunCell() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // The inventory is tested again after the two frames, for it can be gone by then. A missing
  // screen and a missing cell both end as an empty rect, so the one test below covers both cases.
  _heatGunRect = _inventoryScreen ? _inventoryScreen->GetInventoryItemRect(HEATGUN_FRIENDLY_ID)
                                  : engine::Ref<ui::RectTransform>{};
  if (!_heatGunRect) {
    engine::Log::Error("[Tutorial onMap] Cannot found heat gun instance, leaving tutorial!");
    Abandon("the inventory shows no heat gun");
    co_return;
  }
  PlaceOver(_heatGunCutout, _heatGunRect);
  PlaceOver(_arrowAnimation, _heatGunRect);
  // Only the arrow points at the cell at first; the pressable button follows after this tap, so
  // the player cannot open the item before the text has been shown.
  StartCoroutine(BindNextTap([this] { OnAfterHeatgunShown(); }));
}

// Changes from reading to pressing: the tap prompt goes, and the button is laid over the rect
// found by ShowHeatGunCell. The cutout placed there stays until the item screen is up.
void TutorialPostFightAction::OnAfterHeatgunShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  SetShown(_arrowAnimation, false);
  PlaceOver(_onTapAnimation, _heatGunRect);
  PlaceOver(_heatGunButton, _heatGunRect);
}

// Takes the item from the local mirror of the server's data, by the same id that found the cell.
// Storage, mirror and inventory may each be null, and every such case ends as a null item. The
// cell being visible is therefore not enough: the item must be in the mirror too.
void TutorialPostFightAction::OnHeatGunClicked() {
  auto* storage = LocalDataStorage::Instance();
  ServerData* mirror = storage ? storage->ServerData.Get() : nullptr;
  const auto item = mirror && mirror->Inventory ? mirror->Inventory->GetItem(HEATGUN_FRIENDLY_ID) : nullptr;
  if (!item || !_inventoryScreen || !_inventoryScreen->ItemInfoScreenHandler) {
    // The button would do nothing more, and the overlay would hold the player there.
    engine::Log::Error("[Tutorial onMap] Cannot find the heat gun's inventory item!");
    Abandon("the player owns no heat gun");
    return;
  }
  _inventoryScreen->ItemInfoScreenHandler->ShowItemInfoScreen(item);
  StartCoroutine(ShowItemScreenBars());
}

// Asks the handler anew at each call instead of keeping the screen, so a caller sees the one
// active now. The result is empty when the inventory or its handler is gone, and callers must test
// it.
engine::Ref<ItemInfoScreen> TutorialPostFightAction::OpenItemScreen() const {
  return _inventoryScreen && _inventoryScreen->ItemInfoScreenHandler
             ? _inventoryScreen->ItemInfoScreenHandler->ActiveItemInfoScreen
             : engine::Ref<ItemInfoScreen>{};
}

// Lets a frame pass after the request before reading the active screen. The cast gives null for an
// empty screen as well as for another kind, so either case only loses the highlight and the tap
// still leads on.
engine::Routine TutorialPostFightAction::ShowItemScreenBars() {
  co_await engine::NextFrame{};
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_heatGunButton, false);
  SetShown(_heatGunCutout, false);
  SetShown(_onTapAnimation, false);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  SetShown(_chargeAmountGuide, true);
  // Another kind of screen has no charge bar to point at: the texts go on without the highlight.
  if (const auto* chargeable = dynamic_cast<const WeaponChargeableScreen*>(OpenItemScreen().Get()))
    PlaceOver(_chargeAmountCutout, chargeable->ProgressBarChargeFull);
  StartCoroutine(BindNextTap([this] { OnAfterChargeGuideShown(); }));
}

void TutorialPostFightAction::OnAfterChargeGuideShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_chargeAmountGuide, false);
  SetShown(_chargeAmountCutout, false);
  if (const auto* chargeable = dynamic_cast<const WeaponChargeableScreen*>(OpenItemScreen().Get()))
    PlaceOver(_durabilityCutout, chargeable->ProgressBarDurabilityFull);
  StartCoroutine(BindNextTap([this] { OnAfterDurabilityShown(); }));
}

// The last of the reading texts: from here a press on the close button is the one way forward,
// which is why a missing button ends the step, while a missing bar before it did not.
void TutorialPostFightAction::OnAfterDurabilityShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_durabilityCutout, false);
  SetShown(_onTapAnimation, true);
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Down);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  const auto screen = OpenItemScreen();
  if (!screen || !screen->CloseButton()) {
    Abandon("the heat gun's screen has no close button");
    return;
  }
  PlaceOver(_onTapAnimation, screen->CloseButton());
  PlaceOver(_closeButtonCutout, screen->CloseButton());
  PlaceOver(_closeDetailScreenButton, screen->CloseButton());
}

// The inventory's close button is expected where the item screen's was.
void TutorialPostFightAction::CloseDetailScreen() {
  // The button is read and the next overlay button placed before Close, because the active screen
  // may no longer be available afterwards. The tap animation and the close cutout are left where
  // they are: they now mark the inventory's close button, and CloseInventory hides them.
  const auto screen = OpenItemScreen();
  const auto closeButton = screen ? screen->CloseButton() : engine::Ref<ui::Button>{};
  SetShown(_closeDetailScreenButton, false);
  // With no button to lay it over, the overlay's button is shown where it already stands, so the
  // player can still go on to close the inventory.
  if (closeButton) PlaceOver(_closeInventoryButton, closeButton);
  else SetShown(_closeInventoryButton, true);
  if (screen) screen->Close();
}

// Closing is not waited for: the next pointer is set up in the same call, and an inventory that is
// already gone is simply skipped.
void TutorialPostFightAction::CloseInventory() {
  if (_inventoryScreen) _inventoryScreen->Close();
  SetShown(_closeInventoryButton, false);
  SetShown(_onTapAnimation, false);
  SetShown(_closeButtonCutout, false);
  OpenAlienBag();
}

// Opens nothing itself; it points at the menu's alien bag button, and the press runs
// OnAlienBagClick. The cutout is the one used earlier for the inventory button, so the two uses
// must not overlap.
void TutorialPostFightAction::OpenAlienBag() {
  SetShown(_onTapAnimation, true);
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Up);
  PlaceOver(_alienBagButton, _menuSelectionScreen->AlienBagButton());
  PlaceOver(_menuSelectionButtonsCutout, _menuSelectionScreen->AlienBagButton());
  PlaceOver(_onTapAnimation, _menuSelectionScreen->AlienBagButton());
}

void TutorialPostFightAction::OnAlienBagClick() {
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Down);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  SetShown(_alienBagButton, false);
  SetShown(_menuSelectionButtonsCutout, false);
  SetShown(_onTapAnimation, false);
  _alienBagOpened = GameplayEvents::OnAlienBagOpened().Subscribe(this, &TutorialPostFightAction::OnAfterAlienBagOpened);
  StartWaitTimeOut("the alien bag to open", SCREEN_WAIT_SECONDS);
  _menuSelectionScreen->OpenAlienBag();
}

void TutorialPostFightAction::OnAfterAlienBagOpened(AlienBagScreen& alienBag) {
  _alienBagOpened.Disconnect();
  StopWaitTimeOut();
  _alienBag = alienBag.Self<AlienBagScreen>();
  _tutorialPlayer->MoveToTop();
  // The close button is offered only after a tap, which leaves the player time to read the text
  // over the open bag.
  StartCoroutine(BindNextTap([this] { AlienBagCloseSetUp(); }));
}

// The narrator's frame is hidden while the bag is being closed, and CloseAlienBag shows it again.
void TutorialPostFightAction::AlienBagCloseSetUp() {
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  SetShown(_onTapAnimation, true);
  const auto closeButton = _alienBag ? _alienBag->CloseButton : engine::Ref<ui::Button>{};
  if (!closeButton) {
    Abandon("the alien bag has no close button");
    return;
  }
  PlaceOver(_closeAlienBagButton, closeButton);
  PlaceOver(_closeButtonCutout, closeButton);
  PlaceOver(_onTapAnimation, closeButton);
}

// Brings the narrator back for the closing guide. The step ends on the next tap and not on the
// bag's closing, so a bag that is already gone does not hold it up.
void TutorialPostFightAction::CloseAlienBag() {
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Up);
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  SetShown(_onTapAnimation, false);
  SetShown(_closeAlienBagButton, false);
  SetShown(_closeButtonCutout, false);
  _tutorialPlayer->MoveToNextNarratorText();
  if (_alienBag) _alienBag->Close();
  SetShown(_hubsGuide, true);
  StartCoroutine(BindNextTap([this] { OnActionFinishedInvoke(); }));
}

}  // namespace game
