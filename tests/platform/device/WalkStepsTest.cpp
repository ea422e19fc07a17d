// A walking phone counts steps: one for every stride along the track it walks, the part of a stride
// left over kept for the next fix; a phone that stands, or stands at the end of its track (it says
// when it got there), counts none.
#include <cmath>
#include <ostream>

#include "DeviceTest.h"
#include "device/LocationService.h"
#include "device/StepCounter.h"

namespace {

using device::LocationService;
using device::StepCounter;

constexpr double kMetresPerDegree = 6371000.0 * M_PI / 180.0;  // along a meridian, on the walk's sphere

// Due north from the equator in `legs` equal legs, `metres` in all.
device::GpxTrack TrackNorth(double metres, int legs = 4) {
  device::GpxTrack track;
  for (int i = 0; i <= legs; ++i) track.points.push_back({metres / legs * i / kMetresPerDegree, 0.0, 0.0, {}});
  return track;
}

class WalkStepsTest : public devicetest::DeviceTest {
 protected:
  // A phone that needs no permission for its steps, its location service running and allowed.
  void StartPhone(double stride) {
    Configure([&](auto& p) {
      p.sdk = 28;
      p.permissions[device::permission::kFineLocation].granted = true;
      p.stepCounter.steps = 100;
      p.stepCounter.stride = stride;
    });
    StepCounter::Enable();
    LocationService::Start();
    Frames(2);
  }
  int WalkedSteps() { return StepCounter::ReadValue() - 100; }
};

struct StrideCase {
  const char* name;
  double stride;        // metres
  double trackMetres;
  double speed;         // metres per second
  bool loops;
  double seconds;       // walked for
  int steps;
  int slack;            // a looping walk is cut by the fixes' second
};
void PrintTo(const StrideCase& c, std::ostream* out) { *out << c.name; }

class WalkStrides : public WalkStepsTest, public ::testing::WithParamInterface<StrideCase> {};

TEST_P(WalkStrides, CountAStepAStride) {
  const StrideCase& c = GetParam();
  StartPhone(c.stride);
  LocationService::Walk(TrackNorth(c.trackMetres), c.speed, c.loops);
  engine->RunFor(c.seconds);
  EXPECT_NEAR(WalkedSteps(), c.steps, c.slack);
  EXPECT_EQ(log.Contains("[Device] The phone has walked to the end of its track"), !c.loops);
  if (c.loops) return;
  const int atTheEnd = WalkedSteps();
  engine->RunFor(30);
  EXPECT_EQ(WalkedSteps(), atTheEnd) << "a walker standing at the end of the track counts no more";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkStrides,
    ::testing::Values(StrideCase{"ThreeQuarterMetresOverAKilometre", 0.75, 1000, 5, false, 210, 1333, 0},
                      StrideCase{"LongStride", 1.2, 1000, 5, false, 210, 833, 0},
                      StrideCase{"ShortTrack", 0.75, 250, 5, false, 60, 333, 0},
                      StrideCase{"FixesCloserThanAStrideStillAddUp", 0.75, 100, 0.5, false, 210, 133, 0},
                      StrideCase{"NoStrideCountsNothing", 0, 1000, 5, false, 210, 0, 0},
                      StrideCase{"ALoopGoesOnCounting", 1.0, 100, 5, true, 60, 300, 6}),
    [](const auto& info) { return info.param.name; });

TEST_F(WalkStepsTest, StandingStillCountsNone) {
  StartPhone(0.75);
  engine->RunFor(60);
  EXPECT_EQ(WalkedSteps(), 0);
}

TEST_F(WalkStepsTest, GettingToANewTracksStartIsNoWalking) {
  StartPhone(1.0);
  LocationService::Walk(TrackNorth(1000), 5, false);
  engine->RunFor(20);
  const int first = WalkedSteps();
  EXPECT_NEAR(first, 100, 6);
  // The next track starts 10 km further north: only its own 200 m count.
  device::GpxTrack far = TrackNorth(200);
  for (auto& point : far.points) point.latitude += 10000 / kMetresPerDegree;
  LocationService::Walk(far, 5, false);
  engine->RunFor(60);
  EXPECT_EQ(WalkedSteps(), first + 200);
}

}  // namespace
