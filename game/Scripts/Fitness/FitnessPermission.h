#pragma once
// What fitness counting needs of the phone: from Android 10 (API 29) the step sensor reports only
// to apps holding activity recognition; before that it needs body sensors.
namespace game {

bool IsAndroidApiBelowTen();
// The permission the step sensor needs at this phone's API level.
const char* RequiredFitnessPermission();
// The player agreed to fitness counting and the phone lets it count.
bool IsFitnessCountingAuthorized();

}  // namespace game
