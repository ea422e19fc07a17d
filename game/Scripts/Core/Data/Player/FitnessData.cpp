#include "Scripts/Core/Data/Player/FitnessData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <utility>

#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Utils/InvariantNumber.h"

namespace game {

FitnessData::FitnessData(int stepsTotal, int stepsToday, float caloriesBurnedTotal, float caloriesBurnedToday,
                         int distanceTotal, int distanceToday, std::optional<std::vector<int>> weeklyMilestones1,
                         std::optional<std::vector<int>> weeklyMilestones2, bool milestone1TodaySet,
                         bool milestone2TodaySet)
    : StepsTotal(stepsTotal),
      StepsToday(stepsToday),
      CaloriesBurnedTotal(caloriesBurnedTotal),
      CaloriesBurnedToday(caloriesBurnedToday),
      DistanceTotal(distanceTotal),
      DistanceToday(distanceToday),
      WeeklyMilestones1(std::move(weeklyMilestones1)),
      WeeklyMilestones2(std::move(weeklyMilestones2)),
      Milestone1TodaySet(milestone1TodaySet),
      Milestone2TodaySet(milestone2TodaySet) {}

void FitnessData::UpdateFitnessData(int stepsAdded, int distAdded, float caloriesBurned) {
  StepsTotal += stepsAdded;
  StepsToday += stepsAdded;
  DistanceTotal += distAdded;
  DistanceToday += distAdded;
  CaloriesBurnedTotal += caloriesBurned;
  CaloriesBurnedToday += caloriesBurned;
  DataEvents::OnFitnessDataChangedInvoke(*this);
}

void FitnessData::UpdateMilestones(bool milestone1Receive, bool milestone2Receive) {
  Milestone1TodaySet = milestone1Receive;
  Milestone2TodaySet = milestone2Receive;
}

namespace {
std::string ListText(const std::optional<std::vector<int>>& list) {
  std::string text;
  if (!list) return text;
  for (std::size_t i = 0; i < list->size(); ++i) text += (i ? "," : "") + std::to_string((*list)[i]);
  return text;
}
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string FitnessData::ToString() const {
  return "FitnessData:StepsTotal: " + std::to_string(StepsTotal) + ", StepsToday: " + std::to_string(StepsToday) +
         ", CaloriesBurnedTotal: " + ToInvariantText(CaloriesBurnedTotal) +
         ", CaloriesBurnedToday: " + ToInvariantText(CaloriesBurnedToday) +
         ", DistanceTotal: " + std::to_string(DistanceTotal) + ", DistanceToday: " + std::to_string(DistanceToday) +
         ", WeeklyMilestones1: " + ListText(WeeklyMilestones1) + ", WeeklyMilestones2: " + ListText(WeeklyMilestones2) +
         ", Milestone1TodayReceived: " + BoolText(Milestone1TodaySet) +
         ", Milestone2TodayReceived: " + BoolText(Milestone2TodaySet) + ", ";
}

ORBITSNARE_JSON_RECORD_CODEC(FitnessData)

}  // namespace game
