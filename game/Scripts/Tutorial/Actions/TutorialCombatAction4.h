#pragma once
// The combat tutorial's last step: weaken and catch. It points at the web in the item gallery, lets
// the player fight until the alien is weakened (warning a player who stays idle), then has the web
// selected and thrown. The first web always fails and the alien breaks free, so that the player
// sees it; after that every web catches. The catch earns the first-fight reward and then reports
// the tutorial fight's end, which the fight controller leaves to this step.
#include <string>

#include "Scripts/Tutorial/Actions/TutorialFightAction.h"
#include "backend/BackendError.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

class ARFightController;
class BaseThrowable;
class ThrowableGun;
class TutorialArrowController;
class Web;

class TutorialCombatAction4 : public TutorialFightAction {
 public:
  static constexpr const char* REWARD_ID = "FirstFightReward";
  static constexpr const char* CAPORT_ID = "weapon_web_normal";
  static constexpr float ARROW_ROT1 = -90.0f;
  static constexpr float ARROW_OFFSET1 = 120.0f;
  // How often the reward is asked for, counting the first (each ask is re-sent after a time-out
  // by the backend manager as well).
  static constexpr int REWARD_ASKS = 3;
  static constexpr float ERROR_POPUP_SECONDS = 5.0f;
  static constexpr double SWAP_WAIT_SECONDS = 10.0;  // for the weapon in hand to finish its shot

  // Designer-set (the overlay's template).
  float _alienAttackInterval = 5.0f;
  float _nonActivityWarningTime = 7.0f;
  float _afterBrokeWebDelay = 2.0f;
  float _alienAttackDelayed = 1.0f;
  engine::Ref<ui::RectTransform> _itemCutout, _caportAnimation, _onTapAnimation, _blackBackground;
  engine::Ref<ui::Button> _itemButton;  // over the web in the gallery; runs OnCaportClick
  engine::Ref<TutorialArrowController> _arrowAnimation;

  void Init(TutorialPlayer& tutorialPlayer) override;
  void StartAction() override;
  void OnCaportClick();

  bool CountingNonActivity() const { return _countNonActivityTime; }
  float NonActivityTime() const { return _nonActivityTime; }
  bool AlienBrokeFreeAlready() const { return _alienBrokeFreeAlready; }
  const engine::Ref<Web>& CurrentWeb() const { return _web; }

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void StartWeakening();
  void WarnIdlePlayer();
  void OnAlienDamageTaken(float fraction, float amount);
  void OnAlienWeakened();
  void StopWeakening();
  void OnAmmoSlotted(const engine::Ref<BaseThrowable>& throwable);
  void OnThrown();
  void OnBreakWeb(std::function<void()> onFinished);
  void OnUnsuccesfullThrow();
  void OnAlienCaught();
  void AskForReward(int ask);
  void OnRewardObtained();
  void OnRewardError(const backend::BackendError& error, int ask);
  void ReportTutorialFightEnd();
  engine::Routine SwapToWebWhenFree();

  engine::Ref<ARFightController> _arFightController;
  engine::Ref<ThrowableGun> _throwableGun;
  engine::Ref<CircularGallery> _gallery;
  engine::Ref<Web> _web;
  engine::Ref<ui::RectTransform> _selectedItem;
  int _selectedIndex = 0;
  bool _followGalleryItem = false;
  bool _countNonActivityTime = false;
  float _nonActivityTime = 0.0f;
  bool _alienBrokeFreeAlready = false;
  bool _throwableGunEventsBinded = false;
  bool _caught = false;
  engine::Connection _alienDamageTaken, _alienWeakened, _alienBreakWeb, _alienCaught;
  engine::Connection _ammoSlotted, _thrown, _webMissed;
};

}  // namespace game
