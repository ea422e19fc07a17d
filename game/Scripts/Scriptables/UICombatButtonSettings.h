#pragma once
// The look of the fight's item buttons; sprites are named.
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct UICombatButtonSettings {
  float InactiveAlpha = 0.75f;
  std::string StandardInactiveBackground;
  std::string StandardActiveBackground;
  std::string StandardSelection;
  std::string SuperInactiveBackground;
  std::string SuperActiveBackground;
  std::string SuperSelection;
};

struct UIToggleSettings {
  std::string OffState;
  std::string OnState;
};

void Members(auto& visit, RecordOf<UICombatButtonSettings> auto& r) {
  visit("InactiveAlpha", r.InactiveAlpha);
  visit("StandardInactiveBackground", r.StandardInactiveBackground);
  visit("StandardActiveBackground", r.StandardActiveBackground);
  visit("StandardSelection", r.StandardSelection);
  visit("SuperInactiveBackground", r.SuperInactiveBackground);
  visit("SuperActiveBackground", r.SuperActiveBackground);
  visit("SuperSelection", r.SuperSelection);
}
ORBITSNARE_JSON_RECORD(UICombatButtonSettings)
void Members(auto& visit, RecordOf<UIToggleSettings> auto& r) {
  visit("OffState", r.OffState);
  visit("OnState", r.OnState);
}
ORBITSNARE_JSON_RECORD(UIToggleSettings)

}  // namespace game
