#pragma once
// The daily step milestones and their rewards ("FitnessData").
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct FitnessTitleData {
  enum class MilestoneType { Milestone1 = 0, Milestone2 = 1 };

  int Milestone1Steps = 0;
  int Milestone2Steps = 0;  // also the full mark of the step bars and the step ring
  int Milestone1XP = 0;        // used by the backend, not read by the client
  int Milestone2XP = 0;        // not read by the client
  int WeeklyMilestone1XP = 0;  // not read by the client
  int WeeklyMilestone2XP = 0;  // not read by the client
  float ResetInterval = 0;     // not read by the client
  int WeekLength = 0;          // not read by the client

  FitnessTitleData() = default;
  FitnessTitleData(int milestone1Steps, int milestone2Steps, int milestone1XP, int milestone2XP, int weeklyMilestone1XP,
                   int weeklyMilestone2XP, float resetInterval, int weekLength)
      : Milestone1Steps(milestone1Steps),
        Milestone2Steps(milestone2Steps),
        Milestone1XP(milestone1XP),
        Milestone2XP(milestone2XP),
        WeeklyMilestone1XP(weeklyMilestone1XP),
        WeeklyMilestone2XP(weeklyMilestone2XP),
        ResetInterval(resetInterval),
        WeekLength(weekLength) {}

  void UpdateMilestonesSteps(int milestone1Steps, int milestone2Steps) {
    Milestone1Steps = milestone1Steps;
    Milestone2Steps = milestone2Steps;
  }
};

void Members(auto& visit, RecordOf<FitnessTitleData> auto& r) {
  visit("Milestone1Steps", r.Milestone1Steps);
  visit("Milestone2Steps", r.Milestone2Steps);
  visit("Milestone1XP", r.Milestone1XP);
  visit("Milestone2XP", r.Milestone2XP);
  visit("WeeklyMilestone1XP", r.WeeklyMilestone1XP);
  visit("WeeklyMilestone2XP", r.WeeklyMilestone2XP);
  visit("ResetInterval", r.ResetInterval);
  visit("WeekLength", r.WeekLength);
}
ORBITSNARE_JSON_RECORD(FitnessTitleData)

}  // namespace game
