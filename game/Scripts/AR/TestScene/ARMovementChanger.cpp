/*
 * Fills two drop-downs with the names of the movement and look modes and, on Apply, turns the
 * chosen names back into enum values for PlayerMovement. Start must have filled the lists before
 * Apply can find a choice. After the change the drop-downs are set from what PlayerMovement
 * reports, so the page shows the modes in force.
 */
#include "Scripts/AR/TestScene/ARMovementChanger.h"

#include <array>
#include <optional>
#include <string_view>

#include "Scripts/UI/TestScene/ToolControls.h"

namespace game {

namespace {

using MovementTypes = PlayerMovement::MovementTypes;
using LookTypes = PlayerMovement::LookTypes;

// Position carries the meaning here: ChosenValue casts the index straight to the enum, so "Accel"
// at 1 becomes MovementTypes(1). The order must follow the enumerators' values, which must run
// from 0 without gaps.
constexpr std::array<std::string_view, 2> kMovementNames{"KeyBoard", "Accel"};
constexpr std::array<std::string_view, 2> kLookNames{"Holding", "Gyro"};

// The three operations both drop-downs share: fill with an enumeration's value names, read the
// chosen value back by its name, choose the option at a value's number.
template <std::size_t N>
void FillWithNames(ui::Dropdown& dropdown, const std::array<std::string_view, N>& names) {
  dropdown.ClearOptions();
  dropdown.AddOptions(std::vector<std::string>(names.begin(), names.end()));
}

template <class Enum, std::size_t N>
std::optional<Enum> ChosenValue(const ui::Dropdown& dropdown, const std::array<std::string_view, N>& names) {
  const auto& options = dropdown.options();
  // An empty list or no selection gives nullopt instead of an out-of-range read.
  if (dropdown.value() < 0 || dropdown.value() >= static_cast<int>(options.size())) return std::nullopt;
  const std::string& text = options[static_cast<std::size_t>(dropdown.value())].text;
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<Enum>(i);
  return std::nullopt;
}

template <class Enum>
void ChooseValue(ui::Dropdown& dropdown, Enum value) {
  // Uses the enum's number as the option index, so it relies on the same order as the name tables;
  // no change event fires.
  dropdown.SetValueWithoutNotify(static_cast<int>(value));
}

}  // namespace

void ARMovementChanger::BuildControls(ToolControls& controls) {
  _moveDropDown = controls.Dropdown("_moveDropDown");
  _lookDropDown = controls.Dropdown("_lookDropDown");
  controls.Button("Apply", this, &ARMovementChanger::Apply);
}

void ARMovementChanger::Start() {
  if (_moveDropDown) FillWithNames(*_moveDropDown, kMovementNames);
  if (_lookDropDown) FillWithNames(*_lookDropDown, kLookNames);
}

void ARMovementChanger::Apply() {
  if (!Allowed() || !_moveDropDown || !_lookDropDown) return;
  const auto movement = ChosenValue<MovementTypes>(*_moveDropDown, kMovementNames);
  const auto look = ChosenValue<LookTypes>(*_lookDropDown, kLookNames);
  // Both choices are needed, so one unreadable drop-down leaves both modes untouched.
  if (!movement || !look) return;
  if (*movement == MovementTypes::Accel) ShowSuccess(SUCC_MOVEMENT_CHANGED);
  else ShowFailure(ERROR_KEYBOARD_MOVEMENT);
  if (!_playerMovement) {
    engine::Log::Error("[ARMovementChanger] No player movement in the loaded scenes");
    return;
  }
  _playerMovement->ChangeMovementType(*movement, *look);
  ChooseValue(*_moveDropDown, _playerMovement->MovementType());
  ChooseValue(*_lookDropDown, _playerMovement->LookType());
}

}  // namespace game
