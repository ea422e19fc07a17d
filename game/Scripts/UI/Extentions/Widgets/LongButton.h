#pragma once
// A button that acts once when pressed and then repeats its hold action in every fixed step once it
// has been held for _holdThreshold seconds, until released.
#include "engine/All.h"
#include "ui/PointerEvents.h"

namespace game {

class LongButton : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  // Designer-set, seconds.
  float _holdThreshold = 0.5f;

  engine::Event<> onClick;
  engine::Event<> OnHold;

  void OnPointerDown(ui::PointerEventData& data) override;
  void OnPointerUp(ui::PointerEventData& data) override;

 protected:
  void FixedUpdate() override;

 private:
  bool _pressStart = false;
  float _timePressed = 0.0f;
};

}  // namespace game
