#pragma once
// A press-and-release button in colours: held, released and disabled. While not interactable it
// ignores both presses and releases.
#include "engine/All.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/PointerEvents.h"

namespace game {

class UILongHoldButton : public engine::Component, public ui::IPointerUpHandler, public ui::IPointerDownHandler {
 public:
  using HoldEvent = engine::Event<bool>;

  bool Interactable = true;
  // Designer-set.
  engine::Ref<ui::Image> _TargetImage;
  ui::Color _disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  ui::Color _holdButtonColor = ui::Color::White();
  ui::Color _releasedButtonColor = ui::Color::White();

  HoldEvent OnHold;
  HoldEvent OnRelease;

  void ToggleInteractibility(bool value);

  void OnPointerUp(ui::PointerEventData& data) override;
  void OnPointerDown(ui::PointerEventData& data) override;

 private:
  void Paint(const ui::Color& color);
};

}  // namespace game
