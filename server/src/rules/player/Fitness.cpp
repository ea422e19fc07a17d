// "UpdateFitnessData": the client uploads its whole fitness record. Only its totals are read, and
// only as far as the time since the last upload allows (a person walks at most 4 steps and 10 m a
// second); a total never goes down. Today's values follow from the deltas on the server's own day,
// the daily milestones pay their XP once a day, and the answer's record replaces the client's.
#include <algorithm>
#include <climits>
#include <cmath>

#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/RuleError.h"
#include "rules/player/FitnessDays.h"
#include "rules/player/PlayerFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

constexpr double kMaxStepsPerSecond = 4.0;
constexpr double kMaxMetresPerSecond = 10.0;
constexpr double kMaxCaloriesPerSecond = 0.5;

long long Capped(double claimedDelta, double perSecond, double seconds) {
  return static_cast<long long>(std::clamp(claimedDelta, 0.0, std::floor(perSecond * seconds)));
}

json UpdateFitness(CloudFunctionContext& context) {
  const json& sent = RequireObject(context.Parameter(), "the parameter (FitnessData)");
  const int steps = IntMember(sent, "StepsTotal", "FitnessData", 0, INT_MAX);
  const int distance = IntMember(sent, "DistanceTotal", "FitnessData", 0, INT_MAX);
  const double calories = ReadNumber(RequireMember(sent, "CaloriesBurnedTotal", "FitnessData"),
                                     "FitnessData.CaloriesBurnedTotal", 0.0, 1e9);

  FitnessDays days(context);
  days.RollOver();
  json& data = days.Data();
  const double seconds = days.SecondsSinceLastUpload();
  const long long stepsAdded = Capped(steps - data.value("StepsTotal", 0.0), kMaxStepsPerSecond, seconds);
  const long long metresAdded = Capped(distance - data.value("DistanceTotal", 0.0), kMaxMetresPerSecond, seconds);
  const double caloriesAdded =
      std::clamp(calories - data.value("CaloriesBurnedTotal", 0.0), 0.0, kMaxCaloriesPerSecond * seconds);
  const auto add = [&data](const char* name, double delta) {
    data[name] = static_cast<long long>(std::min<double>(INT_MAX, data.value(name, 0.0) + delta));
  };
  add("StepsTotal", static_cast<double>(stepsAdded));
  add("StepsToday", static_cast<double>(stepsAdded));
  add("DistanceTotal", static_cast<double>(metresAdded));
  add("DistanceToday", static_cast<double>(metresAdded));
  data["CaloriesBurnedTotal"] = static_cast<float>(data.value("CaloriesBurnedTotal", 0.0) + caloriesAdded);
  data["CaloriesBurnedToday"] = static_cast<float>(data.value("CaloriesBurnedToday", 0.0) + caloriesAdded);
  days.MarkUploaded();

  LevellingPart levelling(context);
  levelling.AddExperience(days.TakePendingXp());
  const json& rules = days.Rules();
  for (int milestone = 1; milestone <= 2; ++milestone) {
    const std::string prefix = "Milestone" + std::to_string(milestone);
    const auto threshold = IntOf(rules, prefix + "Steps");
    if (threshold && *threshold > 0 && data.value("StepsToday", 0LL) >= *threshold && days.ReachMilestone(milestone))
      levelling.AddExperience(IntOf(rules, prefix + "XP").value_or(0));
  }
  days.Save();

  json answer = json::object();
  levelling.WriteTo(answer);
  answer["FitnessData"] = data;
  answer["SaveTime"] = context.NextSaveTime();
  return answer;
}

}  // namespace

void RegisterFitness(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::UpdateFitnessData.name, Rule(UpdateFitness));
}

}  // namespace server::rules
