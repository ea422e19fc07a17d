/*
 * Declares the designer's two transition windows, the times derived from them and the predicates
 * that split the day. Start must run before the predicates mean anything, because until then the
 * derived times are all zero. The windows are read in Start alone, so changing a range later has
 * no effect on a running component.
 */
#pragma once
// Day and night on the map: the map's and the sky's materials blend between night, sunrise, day
// and sunset by the phone's local time of day (or a chosen time, for testing).
#include <chrono>
#include <string>
#include <vector>

#include "engine/All.h"
#include "engine/Material.h"

namespace game {

class MapVisualChanger : public engine::Component {
 public:
  struct HourRange {
    int min;
    int max;
  };
  // Progress is 0 at night and 1 by day; SunRise and SunSet rise from 0 to 2 across their own
  // window and are 0 outside it.
  struct TimeProgression {
    float Progress;
    float SunRise;
    float SunSet;
    TimeProgression(float progress, float sunRise, float sunSet) : Progress(progress), SunRise(sunRise), SunSet(sunSet) {}
  };
  using TimeOfDay = std::chrono::milliseconds;  // since midnight

  static constexpr const char* MATERIAL_PROPERTY_TRANSITION = "_Transition";
  static constexpr const char* MATERIAL_PROPERTY_SUNRISE = "_Transition_Night_to_Sunrise";
  static constexpr const char* MATERIAL_PROPERTY_SUNSET = "_Transition_Day_to_Sunset";

  // Designer-set.
  HourRange _morningTransitionRange{7, 9};
  HourRange _EveningTransitionRange{17, 18};
  std::vector<engine::MaterialRef> _transitionMaterials;
  std::vector<engine::MaterialRef> _SkyBoxMaterials;
  bool _debug = false;
  int chosenHour = 12;
  int chosenMin = 0;

  TimeOfDay _morningStartTime{}, _morningEndTime{}, _nightStartTime{}, _nightEndTime{};
  // Holds the last written progress, not a time; Update compares against it.
  float _previousTime = 0.0f;

  TimeOfDay GetCurrentTime() const;
  // Each window excludes its start and includes its end, so with the default ranges 9:00 still
  // belongs to the morning transition and 17:00 still to the day.
  bool IsDayTime(TimeOfDay t) const { return _morningEndTime < t && t <= _nightStartTime; }
  bool IsNightTimeBeforeMorningTransition(TimeOfDay t) const { return t <= _morningStartTime; }
  bool IsMorningTransition(TimeOfDay t) const { return _morningStartTime < t && t <= _morningEndTime; }
  bool IsEveningTransition(TimeOfDay t) const { return _nightStartTime < t && t <= _nightEndTime; }
  bool IsNightTime(TimeOfDay t) const { return t > _nightEndTime; }
  TimeProgression CalculateTransitionTimeValue() const;
  TimeProgression CalculateProgress(TimeOfDay t, bool isDayTransition, TimeOfDay start, TimeOfDay end) const;
  void UpdateTransitionMaterials(float progress, float sunrise, float sunset);

  static TimeOfDay Hours(int h) { return std::chrono::hours(h); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
