/*
 * Blends the map and sky materials between night and day from the time of day. Start turns the
 * hour ranges into times and writes the first look; after that each frame computes the blend again
 * and touches the materials only when progress has moved by more than 0.001. The predicates are
 * tested in the order of the day, so at most one transition window applies.
 */
#include "Scripts/Map/MapVisualChanger.h"

#include <cmath>

namespace game {

void MapVisualChanger::Start() {
  _morningStartTime = Hours(_morningTransitionRange.min);
  _morningEndTime = Hours(_morningTransitionRange.max);
  _nightStartTime = Hours(_EveningTransitionRange.min);
  _nightEndTime = Hours(_EveningTransitionRange.max);
  // The look of the hour the map opens at is written once, also at night when the progress equals
  // the initial one and the frames would write nothing.
  const TimeProgression p = CalculateTransitionTimeValue();
  _previousTime = p.Progress;
  UpdateTransitionMaterials(p.Progress, p.SunRise, p.SunSet);
}

MapVisualChanger::TimeOfDay MapVisualChanger::GetCurrentTime() const {
  // The chosen hour and minute replace the clock entirely, so in debug mode the look stands still
  // until they are changed.
  if (_debug) return std::chrono::hours(chosenHour) + std::chrono::minutes(chosenMin);
  const auto local = engine::Time::LocalNow();
  const auto day = std::chrono::floor<std::chrono::days>(local);
  return std::chrono::duration_cast<TimeOfDay>(local - day);
}

MapVisualChanger::TimeProgression MapVisualChanger::CalculateTransitionTimeValue() const {
  const TimeOfDay t = GetCurrentTime();
  if (IsNightTimeBeforeMorningTransition(t)) return {0, 0, 0};
  if (IsMorningTransition(t)) return CalculateProgress(t, true, _morningStartTime, _morningEndTime);
  if (IsDayTime(t)) return {1, 0, 0};
  if (IsEveningTransition(t)) return CalculateProgress(t, false, _nightStartTime, _nightEndTime);
  return {0, 0, 0};
}

MapVisualChanger::TimeProgression MapVisualChanger::CalculateProgress(TimeOfDay t, bool isDayTransition,
                                                                      TimeOfDay start, TimeOfDay end) const {
  const double span = static_cast<double>((end - start).count());
  // An empty or reversed window counts as finished, which avoids dividing by zero.
  const float a = span > 0 ? static_cast<float>(static_cast<double>((t - start).count()) / span) : 1.0f;
  // The sun values run at double rate: with a 7 to 9 window, 8:00 gives progress 0.5 and sunrise
  // 1, while halfway through the evening gives progress 0.5 and sunset 1.
  return {isDayTransition ? a : 1.0f - a, isDayTransition ? 2.0f * a : 0.0f, isDayTransition ? 0.0f : 2.0f * a};
}

void MapVisualChanger::Update() {
  const TimeProgression p = CalculateTransitionTimeValue();
  if (std::abs(_previousTime - p.Progress) <= 0.001f) return;
  _previousTime = p.Progress;
  UpdateTransitionMaterials(p.Progress, p.SunRise, p.SunSet);
}

void MapVisualChanger::UpdateTransitionMaterials(float progress, float sunrise, float sunset) {
  for (const auto& m : _transitionMaterials)
    if (m) m->SetFloat(MATERIAL_PROPERTY_TRANSITION, progress);
  for (const auto& m : _SkyBoxMaterials) {
    if (!m) continue;
    m->SetFloat(MATERIAL_PROPERTY_TRANSITION, progress);
    m->SetFloat(MATERIAL_PROPERTY_SUNRISE, sunrise);
    m->SetFloat(MATERIAL_PROPERTY_SUNSET, sunset);
  }
}

}  // namespace game
