#include "Scripts/Tutorial/Actions/TutorialCombatAction1.h"

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/Tutorial/TutorialArrowController.h"
#include "Scripts/UI/CombatHUD/CircularGallery.h"
#include "Scripts/UI/CombatHUD/UICrosshair.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "engine/Log.h"

namespace game {

void TutorialCombatAction1::Init(TutorialPlayer& tutorialPlayer) {
  TutorialFightAction::Init(tutorialPlayer);
  if (Abandoned()) return;
  _arGameCanvasController = GetComponentReference<ARGameCanvasController>();
  if (Abandoned()) return;
  _arFightController = GetComponentReference<ARFightController>();
  if (Abandoned()) return;
  _crosshair = GetComponentReference<UICrosshair>();
  if (Abandoned()) return;
  _gallery = GetComponentReference<CircularGallery>();
}

void TutorialCombatAction1::StartAction() {
  gameObject().SetActive(true);
  _playerEntity->BlockingEnabled = false;
  SetAlienAbleToAttack(false);
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  StartCoroutine(ShowFrameAfterDelay());
}

engine::Routine TutorialCombatAction1::ShowFrameAfterDelay() {
  co_await engine::WaitForSeconds{_initialDelay};
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  StartCoroutine(BindNextTap([this] { OnPotionShown(); }));
}

void TutorialCombatAction1::OnPotionShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_blackBackground, true);
  int index = 0;
  _selectedItem = _gallery ? GalleryItem(*_gallery, POTION_ID, index) : engine::Ref<ui::RectTransform>{};
  if (_selectedItem) {
    PlaceArrowAt(*_selectedItem);
    if (_arrowAnimation) {
      _arrowAnimation->SetArrowRotation(ARROW_ROT2);
      _arrowAnimation->SetArrowOffset(ARROW_OFFSET1);
    }
    _gallery->ShowItem(index);
    SetShown(_itemCutout, true);
    _followGalleryItem = true;
  } else {
    engine::Log::Error("[TutorialCombatAction] Cannot find potion in gallery!");
  }
  StartCoroutine(BindNextTap([this] { OnFirstGunShown(); }));
}

void TutorialCombatAction1::OnFirstGunShown() {
  _followGalleryItem = false;
  SetShown(_itemCutout, false);
  if (const auto button = WeaponButton(0)) {
    PlaceArrowAt(*button);
    PlaceOver(_gunCutout, button);
  }
  if (_arrowAnimation) {
    _arrowAnimation->SetArrowOffset();
    _arrowAnimation->SetArrowRotation(ARROW_ROT1);
  }
  _tutorialPlayer->MoveToNextNarratorText();
  StartCoroutine(BindNextTap([this] { OnAmmoBarShown(); }));
}

void TutorialCombatAction1::OnAmmoBarShown() {
  SetShown(_gunCutout, false);
  _tutorialPlayer->MoveToNextNarratorText();
  const auto& hud = _arGameCanvasController->_combatHud;
  if (const auto ammoBar = hud ? hud->AmmoBarUI() : engine::Ref<AmmoBarUI>{}) {
    PlaceArrowAt(*ammoBar);
    PlaceOver(_ammoBarCutout, ammoBar);
  }
  StartCoroutine(BindNextTap([this] {
    _tutorialPlayer->MoveToNextNarratorText();
    SetShown(_onTapAnimation, true);
    SetShown(_arrowAnimation, false);
    SetShown(_ammoBarCutout, false);
    const auto button = WeaponButton(1);
    if (!button) {
      // Without a second weapon there is nothing to press: a tap goes on, so the overlay never
      // holds the player without a way on.
      SetShown(_onTapAnimation, false);
      StartCoroutine(BindNextTap([this] { OnKnifeClicked(); }));
      return;
    }
    PlaceOver(_gunCutout, button);
    PlaceOver(_knifeClickButton, button);
    PlaceOver(_onTapAnimation, button);
    _knifeShown = true;
  }));
}

void TutorialCombatAction1::OnKnifeClicked() {
  if (_knifeShown) _arFightController->SwapSecondGun();
  _knifeShown = false;
  SetShown(_onTapAnimation, false);
  SetShown(_knifeClickButton, false);
  SetShown(_gunCutout, false);
  if (_arrowAnimation) _arrowAnimation->SetArrowRotation(ARROW_ROT3);
  PlaceArrowAt(*_crosshair);
  PlaceOver(_crossCutout, _crosshair);
  _tutorialPlayer->MoveToNextNarratorText();
  StartCoroutine(BindNextTap([this] { OnCrosshairShown(); }));
}

void TutorialCombatAction1::OnCrosshairShown() {
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_crossCutout, false);
  SetShown(_arrowAnimation, false);
  const auto& hud = _arGameCanvasController->_combatHud;
  if (const auto bar = hud ? hud->MeleeSwingBar() : engine::Ref<UIMeleeSwingBar>{}) {
    const engine::Ref<ui::RectTransform> background = bar->Background() ? bar->Background() : bar->GetComponent<ui::RectTransform>();
    PlaceOver(_meleeBgCutout, background);
    PlaceOver(_meleeArrowCutout, bar->SwingArrow());
    _followSwingBarArrow = static_cast<bool>(bar->SwingArrow());
  }
  StartCoroutine(BindNextTap([this] { OnSwingBarShown(); }));
}

void TutorialCombatAction1::OnSwingBarShown() { OnActionFinishedInvoke(); }

void TutorialCombatAction1::LateUpdate() {
  if (_followGalleryItem && _selectedItem) {
    Cover(_itemCutout, *_selectedItem);
    if (_arrowAnimation) _arrowAnimation->transform().SetPosition(CentreOf(*_selectedItem));
    return;
  }
  if (!_followSwingBarArrow || !_meleeArrowCutout || !_arGameCanvasController || !_arGameCanvasController->_combatHud)
    return;
  if (const auto bar = _arGameCanvasController->_combatHud->MeleeSwingBar(); bar && bar->SwingArrow())
    _meleeArrowCutout->transform().SetPosition(CentreOf(*bar->SwingArrow()));
}

engine::Ref<ui::RectTransform> TutorialCombatAction1::WeaponButton(std::size_t slot) const {
  const auto& hud = _arGameCanvasController ? _arGameCanvasController->_combatHud : engine::Ref<CombatHud>{};
  if (!hud || slot >= hud->SwapWeaponButtons().size() || !hud->SwapWeaponButtons()[slot]) return {};
  return hud->SwapWeaponButtons()[slot]->GetComponent<ui::RectTransform>();
}

void TutorialCombatAction1::PlaceArrowAt(const engine::Component& target) {
  if (_arrowAnimation) InitTutorialObject(*_arrowAnimation, CentreOf(target));
}

}  // namespace game
