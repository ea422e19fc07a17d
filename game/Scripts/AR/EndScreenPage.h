#pragma once
// The page after a fight: the content of its kind of ending, a status and an outcome text, a sound,
// and one button back to the map, usable once the backend settled the fight.
#include <functional>
#include <string>

#include "Scripts/AR/EndPageType.h"
#include "Scripts/UI/Popups/Popup.h"
#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

class EndScreenPage : public Popup {
 public:
  // Designer-set.
  engine::Ref<engine::GameObject> _playerDeathContent;
  engine::Ref<ui::Text> _playerDeathStatusText;
  engine::Ref<ui::Text> _playerDeathOutcomeText;
  engine::Ref<engine::GameObject> _playerDeathFooter;
  engine::Ref<engine::GameObject> _alienDeathContent;
  engine::Ref<ui::Text> _alienDeathStatusText;
  engine::Ref<ui::Text> _alienDeathOutcomeText;
  engine::Ref<engine::GameObject> _alienCaughtContent;
  engine::Ref<ui::Text> _alienCaughtStatusText;
  engine::Ref<ui::Text> _alienCaughtOutcomeText;
  engine::Ref<engine::GameObject> _playerRunAwayContent;
  engine::Ref<ui::Text> _playerRunAwayStatusText;
  engine::Ref<ui::Text> _playerRunAwayOutcomeText;
  engine::Ref<ui::Button> _actionButton;
  engine::Ref<ui::Text> _buttonText;

  const engine::Ref<ui::Button>& ActionButton() const { return _actionButton; }

  void SetPageType(EndPageType type);
  void SetPageText(EndPageType type, const std::string& status, const std::string& outcome);
  void SetActionButton(const std::string& text, std::function<void()> ButtonAction, bool buttonEnabled);
  void PlayPageSound(EndPageType type);

  static constexpr const char* TEMPLATE_NAME = "EndScreenPage";
  static engine::Template CreateTemplate();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
