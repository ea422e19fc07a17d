#pragma once
// The states of a weapon; a unit treats its active weapon's Ready as the end of a weapon action.
namespace game {

enum class WeaponStates { None = 0, Using = 1, CoolDown = 2, Charging = 3, Charged = 4, Ready = 5, Reloading = 6 };

}  // namespace game
