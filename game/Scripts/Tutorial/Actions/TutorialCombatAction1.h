#pragma once
// The combat tutorial's first step: with the alien held back, the fight's HUD is shown one part at a
// time, each explained by the narrator's next text and dismissed by a tap: the large potion in the
// item gallery, the first weapon button, the ammunition bar, the second weapon button (which the
// player presses, through the overlay's button laid over it), the crosshair and the melee swing bar.
#include "Scripts/Tutorial/Actions/TutorialFightAction.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

class ARFightController;
class ARGameCanvasController;
class CircularGallery;
class TutorialArrowController;
class UICrosshair;

class TutorialCombatAction1 : public TutorialFightAction {
 public:
  static constexpr const char* POTION_ID = "item_large_potion";
  static constexpr float ARROW_ROT1 = -180.0f;
  static constexpr float ARROW_ROT2 = -90.0f;
  static constexpr float ARROW_ROT3 = -400.0f;
  static constexpr float ARROW_OFFSET1 = 120.0f;

  // Designer-set (the overlay's template).
  float _initialDelay = 2.0f;
  engine::Ref<ui::RectTransform> _itemCutout, _gunCutout, _ammoBarCutout, _crossCutout, _meleeBgCutout,
      _meleeArrowCutout;
  engine::Ref<ui::Button> _knifeClickButton;  // over the second weapon button; runs OnKnifeClicked
  engine::Ref<ui::RectTransform> _onTapAnimation;
  engine::Ref<ui::RectTransform> _blackBackground;
  engine::Ref<TutorialArrowController> _arrowAnimation;

  void Init(TutorialPlayer& tutorialPlayer) override;
  void StartAction() override;
  void OnKnifeClicked();

 protected:
  void LateUpdate() override;

 private:
  engine::Routine ShowFrameAfterDelay();
  void OnPotionShown();
  void OnFirstGunShown();
  void OnAmmoBarShown();
  void OnCrosshairShown();
  void OnSwingBarShown();
  // The fight page's weapon button of that slot, when the HUD has one.
  engine::Ref<ui::RectTransform> WeaponButton(std::size_t slot) const;
  void PlaceArrowAt(const engine::Component& target);

  engine::Ref<ARGameCanvasController> _arGameCanvasController;
  engine::Ref<ARFightController> _arFightController;
  engine::Ref<UICrosshair> _crosshair;
  engine::Ref<CircularGallery> _gallery;
  engine::Ref<ui::RectTransform> _selectedItem;
  bool _followGalleryItem = false;
  bool _followSwingBarArrow = false;
  bool _knifeShown = false;
};

}  // namespace game
