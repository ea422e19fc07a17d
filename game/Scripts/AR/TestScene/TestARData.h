#pragma once
// The base of the test canvas's fight pages: the fight, its test bench, the alien title data, the
// bench's template database and the non-AR movement, each found when a page fills itself in; and
// the reading of the pages' number inputs into the bench's values.
#include <optional>
#include <span>
#include <string>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARFightControllerTester.h"
#include "Scripts/AR/PlayerMovement.h"
#include "Scripts/Core/Data/Aliens/AlienTitleData.h"
#include "Scripts/Scriptables/PrefabDatabase.h"
#include "Scripts/UI/TestScene/TestScreen.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace game {

class TestARData : public TestScreen {
 public:
  engine::Ref<ARFightControllerTester> _arFightControllerTester;
  engine::Ref<ARFightController> _arFightController;
  std::optional<AlienTitleData> _alienTitleData;
  game::PrefabDatabase _prefabDatabase;
  engine::Ref<PlayerMovement> _playerMovement;

  void AutoInit() override;

 protected:
  // One number input of a page, the bench's value it sets and the text that shows that value.
  struct ValueInput {
    const char* name;
    engine::Ref<ui::InputField> input;
    float* value;
    engine::Ref<ui::Text> display;
  };
  // Blank inputs keep their values. Every other input must hold a number (TestNumberInput.h): when
  // one does not, its error shows in red and nothing is set. Otherwise each given value is set and
  // its display shows the input's text, or the number read with showParsed.
  bool SetValues(std::span<const ValueInput> inputs, bool showParsed = false);
  static void Clear(std::span<const engine::Ref<ui::InputField>> inputs);
  // A weapon's item title, as the drop-downs list the weapons.
  static std::string WeaponTitle(const BaseWeapon& weapon);
  // A number as the pages show it: invariant, the float's own shortest digits.
  static std::string NumberText(float value);
};

}  // namespace game
