#pragma once
// The levelling test page: grants the typed XP through the backend's test function and applies the
// levelling answer, and forgets the level and health last seen, so that their screens show again.
#include "Scripts/Core/Data/ServerResultParser.h"
#include "Scripts/UI/TestScene/TestScreen.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace game {

class TestLevellingData : public TestScreen {
 public:
  // Designer-set.
  engine::Ref<ui::InputField> _xpValueInput;
  engine::Ref<ui::Text> _xpValueText;
  int _xpValue = 0;

  void BuildControls(ToolControls& controls) override;

  void Apply();
  void DeleteLastValuesSeen();

 private:
  // The page's own: the test answers never move the clocks of the game's answers.
  ServerResultParser _resultParser;
};

}  // namespace game
