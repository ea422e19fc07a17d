#pragma once
// The hint over a tapped point of interest: near or out of range, for a hub or a shelter, gone
// after 3 seconds; its button shows the inner panel of the point's kind.
#include <string>

#include "engine/All.h"
#include "ui/Text.h"

namespace game {

class InRangePopUpUI : public engine::Component {
 public:
  static constexpr const char* SMALL_HUB = "SmallPoi";
  static constexpr const char* MAIN_HUB = "MainPoi";
  static constexpr const char* SHELTER = "ShelterPoi";
  static constexpr const char* SHELTER_NOT_IN_RANGE = "The shelter is out of range, get closer!";
  static constexpr const char* HUB_NOT_IN_RANGE = "The hub is out of range, get closer!";
  static constexpr const char* SHELTER_NEARBY = "There`s a shelter nearby";
  static constexpr const char* HUB_NEARBY = "There`s a hub nearby";
  static constexpr float SHOW_TIME = 3.0f;

  // Designer-set.
  engine::Ref<engine::GameObject> _button, _inner;
  engine::Ref<ui::Text> _popText;
  engine::Ref<engine::GameObject> _mainHubInner, _smallHubInner, _shelterInner;

  // The point of interest last reported (its object; its parent carries the kind's tag).
  engine::Ref<engine::GameObject> tapped;

  void ActivateInRangeUI(const engine::Ref<engine::GameObject>& poi);
  void ActivateNotInRangeUI(const engine::Ref<engine::GameObject>& poi);
  void MakeDissapear();
  void Activate();
  void SetPopUpText(const std::string& text);

 private:
  static std::string ParentTag(const engine::Ref<engine::GameObject>& poi);
  void Show(const engine::Ref<engine::GameObject>& poi, const char* text, bool withButton);
};

}  // namespace game
