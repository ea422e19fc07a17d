// The step sensor's zero point, the calorie estimate and the walked distance.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "Scripts/Fitness/CaloriesCounterController.h"
#include "Scripts/Fitness/FitnessDistance.h"
#include "Scripts/Fitness/StepCounterController.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

// One sequence of sensor readings with the steps expected for each. Both lists must have the same
// length, as they are compared as a whole.
struct BaselineCase {
  std::string name;
  std::vector<int> readings;  // the sensor's counts since it was enabled, in order
  std::vector<int> steps;     // what each reading counts as
};

void PrintTo(const BaselineCase& c, std::ostream* os) { *os << c.name; }

class StepBaselineTest : public ::testing::TestWithParam<BaselineCase> {};

TEST_P(StepBaselineTest, AFirstLargeReadingIsTheZeroPoint) {
  // A single counter takes the whole sequence, because the zero point found at one reading applies
  // to the later ones.
  StepCounterController counter;
  std::vector<int> steps;
  for (int reading : GetParam().readings) steps.push_back(counter.NormalizeValue(reading));
  EXPECT_EQ(steps, GetParam().steps);
}

// A first reading of 30 still counts as steps, while 1000 becomes the zero point, so 1012 gives
// 12. A leading 0 does not settle the matter: the 1000 after it is still treated as the first
// value, and 1005 gives 5.
INSTANTIATE_TEST_SUITE_P(
    Readings, StepBaselineTest,
    ::testing::Values(BaselineCase{"first_25_counts_25", {25}, {25}},
                      BaselineCase{"first_30_still_counts", {30, 40}, {30, 40}},
                      BaselineCase{"first_1000_is_zero_then_1012_counts_12", {1000, 1012}, {0, 12}},
                      BaselineCase{"a_zero_reading_is_no_first_value", {0, 1000, 1005}, {0, 0, 5}}),
    [](const auto& info) { return info.param.name; });

TEST(CaloriesTest, From170CentimetresAnd60Kilograms) {
  CaloriesCounterController calories;
  // Takes the height as an argument and works before Init.
  EXPECT_FLOAT_EQ(calories.GetStepsNumberPerMile(170.0f), 2292.0f);
  calories.Init(170.0f, 60.0f);
  // 2.2 * 60 * 0.57 = 75.24 calories a mile, divided by 2292 steps, is about 0.0328 a step.
  EXPECT_NEAR(calories.GetCaloriesBurned(1), 0.0328f, 0.0001f);
  EXPECT_NEAR(calories.GetCaloriesBurned(1000), 2.2f * 60.0f * 0.57f / 2292.0f * 1000.0f, 0.001f);
}

class CaloriesLogTest : public EngineTest {};

TEST_F(CaloriesLogTest, BeforeInitTheAnswerIsMinusOne) {
  CaloriesCounterController calories;
  // Minus one marks a missing Init and cannot be confused with a real result, which is zero or
  // more.
  EXPECT_EQ(calories.GetCaloriesBurned(10), -1.0f);
  EXPECT_TRUE(log.Contains("[Calories Counter] Calories counter is not initialized"));
}

TEST_F(CaloriesLogTest, NoHeightGivesNoCaloriesRatherThanNonsense) {
  CaloriesCounterController calories;
  calories.Init(0.0f, 60.0f);
  // Init was called, so this is a plain zero and not the minus one of an uninitialised counter.
  EXPECT_EQ(calories.GetCaloriesBurned(100), 0.0f);
}

TEST(DistanceTest, FixesOneKilometreApartNorthSouth) {
  // Arc length divided by the radius gives radians, here turned into degrees of latitude.
  const double degrees = 1000.0 / (EARTH_RADIUS_KM * 1000.0) * 180.0 / std::numbers::pi;
  const GeoPoint south{48.2, 16.37};
  const GeoPoint north{48.2 + degrees, 16.37};
  EXPECT_NEAR(HaversineDistance(south, north), 1000.0, 0.001);
  // The way there and back adds up leg by leg. Measured from first to last point it would be 0.
  EXPECT_NEAR(PathLength({south, north, south}), 2000.0, 0.002);
  EXPECT_EQ(PathLength({south}), 0.0);
  // Metres apart still measure in double.
  EXPECT_NEAR(HaversineDistance(south, {48.2 + degrees / 1000.0, 16.37}), 1.0, 1e-6);
}

}  // namespace
