#pragma once
// The hub's heal room: a free refill of the player's health ("OnHealthRefilled"), the room's level,
// and the invasion look while the hub is not Normal. The heal button is usable only while health is
// below its maximum; the look is taken from the hub's state when the room opens and not followed.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/MapUI/Hub/UIBaseHubRoom.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "backend/BackendError.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIHealRoom : public UIBaseHubRoom {
 public:
  static constexpr const char* HEAL_SUCCESS_TEXT = "Your health has been Restored!\nHappy hunting.";
  static constexpr const char* HEAL_FAIL_TEXT = "Something went wrong when trying to heal.\nTry again please";

  // Designer-set.
  engine::Ref<ui::Button> _healButton;
  engine::Ref<ui::Image> _healButtonImage;
  std::string _healActiveSprite = "HealActive";
  std::string _healInactiveSprite = "HealInactive";
  engine::Ref<ui::Text> _healButtonText;
  ui::Color _healTextActive = ui::Color::White();
  ui::Color _healTextInactive{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<ui::Image> _invasionBG;
  std::vector<engine::Ref<UIElementToggler>> _elementsToToggle;
  engine::Ref<SimplePopup> _onHealResultPopup;

  UIHealRoom& Init(const HubData& hubData, HubState state);
  void OnHealButtonPressed();
  static bool BelowMaxHealth();
  void ToggleHealButton(bool active);
  void SwapInvasionUI(HubState state);
  void InitializeHealLevel();
  void SetupStatusPopup(bool success);

 protected:
  void Start() override;

 private:
  void OnRefillHealthSuccess();
  void OnRefillHealthError(const backend::BackendError& error);

  engine::Connection _healClicks;
};

}  // namespace game
