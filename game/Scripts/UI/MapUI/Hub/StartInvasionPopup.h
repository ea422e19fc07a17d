#pragma once
// The confirmation before an invasion starts: accept tells OnInvasionStart and hides, cancel hides.
#include "Scripts/UI/Popups/Popup.h"
#include "ui/Button.h"

namespace game {

class StartInvasionPopup : public Popup {
 public:
  // Designer-set.
  engine::Ref<ui::Button> _acceptButton;
  engine::Ref<ui::Button> _cancelButton;

  engine::Event<> OnInvasionStart;

  void StartInvasion();
  void Cancel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
