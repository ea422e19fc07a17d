/*
 * Leads the player from the pre-fight pop-up through the inventory and back to the start button.
 * Overlay buttons are placed over the real ones, and their handlers call the real screen
 * themselves and then point at the next place. Where a screen opens or lays itself out later, a
 * signal or a routine that waits some frames carries the chain on. A screen or button that the
 * next action needs and cannot find abandons the tutorial. The step finishes only in OnFightStart.
 */
#include "Scripts/Tutorial/Actions/TutorialFirstEquipAction.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"

namespace game {

namespace {

// Missing storage, server data or equipment counts as not equipped, so the start is refused with
// the narrator's text.
bool IsEquippedForTutorial() {
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return false;
  const auto& equipped = storage->ServerData->Player.EquippedItems();
  return equipped && equipped->IsEquippedForTutorial();
}

}  // namespace

// The pop-up has to be open before the step begins, as it is looked up once and not waited for.
void TutorialFirstEquipAction::Init(TutorialPlayer& tutorialPlayer) {
  TutorialAction::Init(tutorialPlayer);
  _alienPrefightPopup = engine::FindObjectOfType<AlienPreFightPopUp>();
  if (!_alienPrefightPopup) {
    engine::Log::Error("[TutorialFirstEquipAction] Cannot find alienEquipPopup, please investigate!");
    Abandon("the pre-fight pop-up is not open");
  }
}

void TutorialFirstEquipAction::StartAction() {
  gameObject().SetActive(true);
  // The button over the weapon slot leads on from here, so the narrator offers no tap to continue.
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  PlaceOver(_weaponSlotButton, _alienPrefightPopup->WeaponOneButton());
}

void TutorialFirstEquipAction::OnFirstGunTap() {
  if (!_alienPrefightPopup) return Abandon("the pre-fight pop-up has gone");
  SetShown(_weaponSlotButton, false);
  // Subscription and time-out both come before the click: the inventory may open within that call,
  // and its signal would then be missed or the time-out started after its end.
  _inventoryOpened = GameplayEvents::OnInventoryOpened().Subscribe(this, &TutorialFirstEquipAction::OnInventoryOpened);
  StartWaitTimeOut("the inventory to open", INVENTORY_TIMEOUT);
  _alienPrefightPopup->TutorialWeaponButtonClick();
}

// Disconnects at once, so that opening the inventory again later does not run this part of the
// lesson twice.
void TutorialFirstEquipAction::OnInventoryOpened(InventoryScreen& inventory) {
  _inventoryOpened.Disconnect();
  StopWaitTimeOut();
  _inventoryScreen = inventory.Self<InventoryScreen>();
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_equipScreenMasks, false);
  StartCoroutine(ShowPoisonGunCell());
}

engine::Routine TutorialFirstEquipAction::ShowPoisonGunCell() {
  // The grid lays its cells out over the next frames.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // The inventory may have been closed during the two frames, so its reference is tested again
  // here.
  const auto cell = _inventoryScreen ? _inventoryScreen->GetInventoryItemRect(POISONGUN_FRIENDLY_ID)
                                     : engine::Ref<ui::RectTransform>{};
  if (!cell) {
    Abandon(std::string("the inventory shows no cell for ") + POISONGUN_FRIENDLY_ID);
    co_return;
  }
  // Hint, button and cut-out all lie over the same cell, so the place the player sees is the place
  // that takes the tap.
  PlaceOver(_onTapAnimation, cell);
  PlaceOver(_poisonGunButton, cell);
  PlaceOver(_poisonGunCutout, cell);
}

// Looks the gun up in the stored inventory by its ID and not through the cell, so a player who
// does not own it is caught here even if a cell was found.
void TutorialFirstEquipAction::OnPoisonGunClicked() {
  auto* storage = LocalDataStorage::Instance();
  const auto& inventory = storage && storage->ServerData ? storage->ServerData->Inventory : nullptr;
  const auto gun = inventory ? inventory->GetItem(POISONGUN_FRIENDLY_ID) : nullptr;
  if (!gun) {
    engine::Log::Error("[First equip tutorial] Cannot get poison gun inventory item instance!");
    return Abandon("the player holds no poison gun");
  }
  if (!_inventoryScreen || !_inventoryScreen->ItemInfoScreenHandler) return Abandon("the inventory has gone");
  _inventoryScreen->ItemInfoScreenHandler->ShowItemInfoScreen(*gun);
  StartCoroutine(ShowEquipButton());
}

// The info screen gets one frame before its equip button is looked for. The narrator is hidden
// meanwhile and comes back once the button is pressed.
engine::Routine TutorialFirstEquipAction::ShowEquipButton() {
  co_await engine::NextFrame{};
  _tutorialPlayer->MoveToTop();
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  SetShown(_poisonGunButton, false);
  SetShown(_poisonGunCutout, false);
  const auto screen = _inventoryScreen && _inventoryScreen->ItemInfoScreenHandler
                          ? _inventoryScreen->ItemInfoScreenHandler->ActiveItemInfoScreen
                          : engine::Ref<ItemInfoScreen>{};
  if (!screen || !screen->EquipButton()) {
    Abandon("the poison gun's screen shows no equip button");
    co_return;
  }
  PlaceOver(_equipButton, screen->EquipButton());
  PlaceOver(_equipGunCutout, screen->EquipButton());
  PlaceOver(_onTapAnimation, screen->EquipButton());
}

// Equips through the real screen and goes on without looking at the result; whether the equipment
// is complete is tested only when the start button is pressed.
void TutorialFirstEquipAction::OnEquipButtonClicked() {
  const auto screen = _inventoryScreen && _inventoryScreen->ItemInfoScreenHandler
                          ? _inventoryScreen->ItemInfoScreenHandler->ActiveItemInfoScreen
                          : engine::Ref<ItemInfoScreen>{};
  if (!screen) return Abandon("the poison gun's screen has gone");
  screen->Equip();
  SetShown(_equipButton, false);
  SetShown(_equipGunCutout, false);
  SetShown(_onTapAnimation, false);
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true);
  _tutorialPlayer->MoveToNextNarratorText();
  // From here two narrator taps lead on, the second of which hands the real start button over to
  // the player.
  StartCoroutine(BindNextTap([this] { OnAfterInventoryClosedTap1(); }));
}

void TutorialFirstEquipAction::OnAfterInventoryClosedTap1() {
  _tutorialPlayer->MoveToNextNarratorText();
  // If the pop-up has gone, only the pointing is left out here; the next tap's handler is the one
  // that abandons the tutorial.
  if (_alienPrefightPopup) {
    PlaceOver(_arrowAnim, _alienPrefightPopup->StartFightButton());
    PlaceOver(_startFightCutout, _alienPrefightPopup->StartFightButton());
  }
  StartCoroutine(BindNextTap([this] { OnAfterInventoryClosedTap2(); }));
}

// Clears the overlay off the start button and listens to the real one. The connection is kept
// after a refused press, so the player can correct the equipment and press again.
void TutorialFirstEquipAction::OnAfterInventoryClosedTap2() {
  SetShown(_arrowAnim, false);
  SetShown(_startFightCutout, false);
  SetShown(_blackBackground, false);
  if (!_alienPrefightPopup || !_alienPrefightPopup->StartFightButton()) return Abandon("the start button has gone");
  // The pop-up wires no start of its own while a tutorial is current.
  _startFightClick = _alienPrefightPopup->StartFightButton()->onClick.Subscribe(this, &TutorialFirstEquipAction::OnStartFightClick);
  _tutorialPlayer->SetBlackBackground(false, true);
  _tutorialPlayer->SetNarratorFrameVisibility(false);
}

void TutorialFirstEquipAction::OnStartFightClick() {
  // Tested on each press, so equipment added after a refusal counts at the next one.
  if (!IsEquippedForTutorial()) {
    _tutorialPlayer->SetNarratorFrameVisibility(true);
    _tutorialPlayer->SetOptionalText(0);
    _tutorialPlayer->SetBlackBackground(false, false);
    SetShown(_blackBackground, true);
    SetShown(_equipScreenMasks, true);
    StartCoroutine(BindNextTap([this] { OnAfterOptionalTextsShown(); }));
    return;
  }
  // The step ends with the fight's start: when the pop-up's own checks refuse it, the button keeps
  // this listener and the tutorial stays unrecorded.
  _fightStarted = GameplayEvents::OnFightStart().Subscribe(this, &TutorialFirstEquipAction::OnFightStart);
  // The fight's signal is listened for only during this call. After a refused start the line below
  // drops the connection, so a fight started some other way cannot end the step, and the next
  // press subscribes anew.
  _alienPrefightPopup->MoveToARScene();
  _fightStarted.Disconnect();
}

// Clear drops all the start button's listeners, this step's included, so another press cannot ask
// for a second start.
void TutorialFirstEquipAction::OnFightStart(Spaceship&) {
  _fightStarted.Disconnect();
  if (_alienPrefightPopup && _alienPrefightPopup->StartFightButton()) _alienPrefightPopup->StartFightButton()->onClick.Clear();
  OnActionFinishedInvoke();
}

// Puts the overlay away and schedules nothing further: the start button's listener is still bound,
// and the step waits for the next press.
void TutorialFirstEquipAction::OnAfterOptionalTextsShown() {
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  SetShown(_blackBackground, false);
  SetShown(_equipScreenMasks, false);
  _tutorialPlayer->SetBlackBackground(false, true);
}

}  // namespace game
