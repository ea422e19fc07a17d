#pragma once
// The player's fitness counts: steps, calories and distance, in total and today, and the daily
// milestones of the week. The client only adds to them; the backend resets and rolls them.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct FitnessData {
  int StepsTotal = 0;
  int StepsToday = 0;
  float CaloriesBurnedTotal = 0;
  float CaloriesBurnedToday = 0;
  int DistanceTotal = 0;  // whole metres
  int DistanceToday = 0;  // whole metres
  std::optional<std::vector<int>> WeeklyMilestones1;  // one entry per day of the week; 1 = reached
  std::optional<std::vector<int>> WeeklyMilestones2;
  bool Milestone1TodaySet = false;
  bool Milestone2TodaySet = false;

  FitnessData() = default;
  FitnessData(int stepsTotal, int stepsToday, float caloriesBurnedTotal, float caloriesBurnedToday, int distanceTotal,
              int distanceToday, std::optional<std::vector<int>> weeklyMilestones1,
              std::optional<std::vector<int>> weeklyMilestones2, bool milestone1TodaySet, bool milestone2TodaySet);

  // Adds to the totals and today's counts, then tells the listeners of the player's fitness data.
  void UpdateFitnessData(int stepsAdded, int distAdded, float caloriesBurned);
  void UpdateMilestones(bool milestone1Receive, bool milestone2Receive);
  // One debug line: "FitnessData:StepsTotal: 10, StepsToday: 2, ...".
  std::string ToString() const;
};

void Members(auto& visit, RecordOf<FitnessData> auto& r) {
  visit("StepsTotal", r.StepsTotal);
  visit("StepsToday", r.StepsToday);
  visit("CaloriesBurnedTotal", r.CaloriesBurnedTotal);
  visit("CaloriesBurnedToday", r.CaloriesBurnedToday);
  visit("DistanceTotal", r.DistanceTotal);
  visit("DistanceToday", r.DistanceToday);
  visit("WeeklyMilestones1", r.WeeklyMilestones1);
  visit("WeeklyMilestones2", r.WeeklyMilestones2);
  visit("Milestone1TodaySet", r.Milestone1TodaySet);
  visit("Milestone2TodaySet", r.Milestone2TodaySet);
}
ORBITSNARE_JSON_RECORD(FitnessData)

}  // namespace game
