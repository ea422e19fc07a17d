/*
 * Finds the fight's objects and data for the test pages and turns typed text into bench values.
 * AutoInit looks up just what is still missing, so it can be called again and pick up objects that
 * appeared later. SetValues works in two passes, parsing before writing, to keep a bad input from
 * leaving a partial change.
 */
#include "Scripts/AR/TestScene/TestARData.h"

#include <charconv>
#include <vector>

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/UI/TestScene/TestNumberInput.h"
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"

namespace game {

void TestARData::AutoInit() {
  if (!_alienTitleData)
    if (const ServerData* mirror = TestedMirror(); mirror && mirror->Title.AlienTitleData)
      _alienTitleData = mirror->Title.AlienTitleData;
  if (!_arFightController) _arFightController = engine::FindObjectOfType<ARFightController>();
  if (!_arFightControllerTester) {
    _arFightControllerTester = engine::FindObjectOfType<ARFightControllerTester>();
    // Taken together with the bench, so the database belongs to the bench held here.
    if (_arFightControllerTester) _prefabDatabase = _arFightControllerTester->PrefabDatabase;
  }
  if (!_playerMovement) _playerMovement = engine::FindObjectOfType<PlayerMovement>();
}

bool TestARData::SetValues(std::span<const ValueInput> inputs, bool showParsed) {
  std::vector<NumberInput> read;
  for (const auto& input : inputs) {
    // A missing field is parsed as empty text; the dereference further down relies on that
    // counting as blank.
    read.push_back(ParseDecimalInput(input.input ? input.input->text() : std::string{}));
    if (read.back().refused()) {
      ShowFailure(std::string(input.name) + " " + read.back().error);
      return false;
    }
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (read[i].blank()) continue;
    *inputs[i].value = static_cast<float>(read[i].value);
    if (inputs[i].display)
      inputs[i].display->SetText(showParsed ? NumberText(*inputs[i].value) : inputs[i].input->text());
  }
  return true;
}

void TestARData::Clear(std::span<const engine::Ref<ui::InputField>> inputs) {
  for (const auto& input : inputs)
    if (input) input->SetText("");
}

std::string TestARData::WeaponTitle(const BaseWeapon& weapon) {
  return weapon.BaseStats() ? weapon.BaseStats()->Title.Neutral : std::string{};
}

std::string TestARData::NumberText(float value) {
  char digits[32];
  // Takes the shorter of fixed and scientific notation, so 100000 shows as 1e+05. The digits are
  // not null-terminated, hence the range up to end.
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  return error == std::errc{} ? std::string(digits, end) : std::string{};
}

}  // namespace game
