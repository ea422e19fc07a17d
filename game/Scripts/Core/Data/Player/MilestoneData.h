#pragma once
// A milestone display record, with camel-case names on the wire.
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct MilestoneData {
  static constexpr int DEFAULT_DAILY_MILESTONE = 35000;

  float Percentage = 0;
  int DailyMilestone = DEFAULT_DAILY_MILESTONE;
  float Steps = 0;
  float StepsProgressPercentage = 0;
  float MaxSteps = 0;

  MilestoneData() = default;
  MilestoneData(float percentage, int dailyMilestone, float steps, float stepsProgressPercentage, float maxSteps)
      : Percentage(percentage),
        DailyMilestone(dailyMilestone),
        Steps(steps),
        StepsProgressPercentage(stepsProgressPercentage),
        MaxSteps(maxSteps) {}
};

void Members(auto& visit, RecordOf<MilestoneData> auto& r) {
  visit("percentage", r.Percentage);
  visit("dailyMilestone", r.DailyMilestone);
  visit("steps", r.Steps);
  visit("stepsProgressPercentage", r.StepsProgressPercentage);
  visit("maxSteps", r.MaxSteps);
}
ORBITSNARE_JSON_RECORD(MilestoneData)

}  // namespace game
