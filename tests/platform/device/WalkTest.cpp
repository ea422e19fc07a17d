// Location fixes: the profile's fixed point, or a GPX walk played at its own pace or at a set speed,
// once or looping; and the scripted troubles of the service.
#include <ostream>
#include <fstream>
#include <string>

#include "DeviceTest.h"
#include "device/GpxTrack.h"
#include "device/LocationService.h"
#include "device/ProfileOverrides.h"

namespace {

using device::LocationService;
using device::LocationServiceStatus;

// Three points 0.001° of longitude apart (about 77 m at 46° north), a minute between each.
constexpr const char* kWalk = R"(<?xml version="1.0"?>
<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1"><trk><trkseg>
  <trkpt lat="46.05" lon="14.505"><ele>290</ele><time>2027-01-01T09:00:00Z</time></trkpt>
  <trkpt lat="46.05" lon="14.506"><ele>300</ele><time>2027-01-01T09:01:00Z</time></trkpt>
  <trkpt lat="46.05" lon="14.507"><time>2027-01-01T09:02:00Z</time></trkpt>
</trkseg></trk></gpx>)";

class WalkTest : public devicetest::DeviceTest {
 protected:
  std::string WriteWalk(const std::string& text = kWalk) {
    const auto path = (dir / "walk.gpx").string();
    std::ofstream(path) << text;
    return path;
  }
  void Walk(std::optional<double> speed, bool loops) {
    const std::string path = WriteWalk();
    Configure([&](auto& p) {
      p.permissions[device::permission::kFineLocation].granted = true;
      p.location.walk = path;
      p.location.walkSpeed = speed;
      p.location.walkLoops = loops;
    });
    fixes.clear();
    LocationService::OnLocationChanged().Connect([this](const device::LocationFix& fix) { fixes.push_back(fix); });
    LocationService::Start();
    Frames(2);
  }
  // The longitude of the last fix after that many more seconds.
  double LongitudeAfter(double seconds) {
    engine->RunFor(seconds);
    return LocationService::lastData()->longitude;
  }
  std::vector<device::LocationFix> fixes;
};

TEST_F(WalkTest, TheFixedPointIsReportedOnceTheServiceRuns) {
  Configure([](auto& p) {
    p.permissions[device::permission::kFineLocation].granted = true;
    p.location.latitude = 51.5;
    p.location.longitude = -0.12;
  });
  int reported = 0;
  LocationService::OnLocationChanged().Connect([&](const device::LocationFix&) { ++reported; });
  EXPECT_FALSE(LocationService::lastData());
  LocationService::Start();
  engine->RunFor(5);
  ASSERT_TRUE(LocationService::lastData());
  EXPECT_EQ(LocationService::lastData()->latitude, 51.5);
  EXPECT_EQ(reported, 1);
}

TEST_F(WalkTest, AtItsOwnPaceTheWalkerIsHalfWayAfterAMinuteAndStaysAtTheEnd) {
  Walk(std::nullopt, false);
  // Fixes come once a second: the last one may be a second (about 1.3 m, 1.7e-5°) behind.
  EXPECT_NEAR(LongitudeAfter(30), 14.5055, 3e-5);
  EXPECT_NEAR(LongitudeAfter(30), 14.506, 3e-5);
  EXPECT_NEAR(LocationService::lastData()->altitude, 300, 0.5);
  EXPECT_NEAR(LongitudeAfter(120), 14.507, 1e-9);
  const auto count = fixes.size();
  engine->RunFor(10);
  EXPECT_EQ(fixes.size(), count) << "a walker standing at the end gives no new fixes";
  EXPECT_GE(count, 100u) << "a fix a second while walking";
}

TEST_F(WalkTest, AtASetSpeedTheTimesAreIgnoredAndALoopStartsOver) {
  Walk(7.7, true);  // about 77 m in 10 s
  // A fix a second: the last one may be 7.7 m (1e-4°) behind.
  EXPECT_NEAR(LongitudeAfter(10), 14.506, 1.5e-4);
  EXPECT_NEAR(LongitudeAfter(10), 14.507, 1.5e-4);
  EXPECT_NEAR(LongitudeAfter(5), 14.5055, 1.5e-4) << "past the end the walk starts over";
}

TEST_F(WalkTest, ScriptedTroubles) {
  Configure([](auto& p) {
    p.permissions[device::permission::kFineLocation].granted = true;
    p.location.staysInitializing = true;
  });
  LocationService::Start();
  engine->RunFor(30);
  EXPECT_EQ(LocationService::status(), LocationServiceStatus::Initializing);

  Configure([](auto& p) {
    p.permissions[device::permission::kFineLocation].granted = true;
    p.location.failsAfterSeconds = 4.0;
  });
  LocationService::Start();
  engine->RunFor(3);
  EXPECT_EQ(LocationService::status(), LocationServiceStatus::Running);
  engine->RunFor(2);
  EXPECT_EQ(LocationService::status(), LocationServiceStatus::Failed);
}

struct GpxCase {
  const char* name;
  const char* text;
  const char* errorPart;
};
void PrintTo(const GpxCase& c, std::ostream* out) { *out << c.name; }

class GpxRefused : public ::testing::TestWithParam<GpxCase> {};

TEST_P(GpxRefused, WithTheReason) {
  const auto result = device::ParseGpx(GetParam().text, "walk.gpx");
  EXPECT_FALSE(result.track);
  EXPECT_NE(result.error.find(std::string("walk.gpx: ") + GetParam().errorPart), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GpxRefused,
    ::testing::Values(GpxCase{"NotXml", "<gpx><trk>", "not a GPX file"},
                      GpxCase{"OtherRoot", "<kml/>", "not a GPX file: its root is not <gpx>"},
                      GpxCase{"OnePoint", "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></gpx>",
                              "a walk needs at least two track points"},
                      GpxCase{"NoLatitude", "<gpx><trk><trkseg><trkpt lon=\"2\"/><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></gpx>",
                              "track point 0 lacks a valid lat and lon"},
                      GpxCase{"BadTime",
                              "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>yesterday</time></trkpt>"
                              "<trkpt lat=\"1\" lon=\"3\"/></trkseg></trk></gpx>",
                              "track point 0 has a time that is not ISO 8601 UTC"},
                      GpxCase{"MonthThirteen",
                              "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2027-13-01T09:00:00Z</time></trkpt>"
                              "<trkpt lat=\"1\" lon=\"3\"/></trkseg></trk></gpx>",
                              "track point 0 has a time that is not ISO 8601 UTC"},
                      GpxCase{"ElevationPastEveryNumber",
                              "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>1e999</ele></trkpt>"
                              "<trkpt lat=\"1\" lon=\"3\"/></trkseg></trk></gpx>",
                              "track point 0 has an elevation that is not a finite number"}),
    [](const auto& info) { return info.param.name; });

// A fraction of a second longer than any clock keeps is read to the nanosecond, whatever follows.
TEST(GpxTimes, AFractionOfHundredsOfDigitsIsReadNotThrown) {
  const auto walk = [](const std::string& fraction) {
    return "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2027-01-01T09:00:00." + fraction +
           "Z</time></trkpt><trkpt lat=\"1\" lon=\"3\"><time>2027-01-01T09:00:01Z</time></trkpt></trkseg></trk></gpx>";
  };
  const auto tiny = device::ParseGpx(walk(std::string(400, '0') + "1"), "walk.gpx");
  ASSERT_TRUE(tiny.track) << tiny.error;
  EXPECT_EQ(*tiny.track->points[1].time - *tiny.track->points[0].time, 1.0);
  const auto half = device::ParseGpx(walk("5" + std::string(600, '9')), "walk.gpx");
  ASSERT_TRUE(half.track) << half.error;
  EXPECT_NEAR(*half.track->points[1].time - *half.track->points[0].time, 0.4, 1e-6);
}

TEST_F(WalkTest, AWalkGivenAsASettingMustBeAReadableTrack) {
  device::DeviceProfile profile;
  EXPECT_EQ(device::ApplyOverride(profile, "location.walk=" + WriteWalk()), "");
  EXPECT_EQ(profile.location.walk, (dir / "walk.gpx").string());
  EXPECT_NE(device::ApplyOverride(profile, "location.walk=" + WriteWalk("<gpx/>")).find("at least two track points"),
            std::string::npos);
  EXPECT_EQ(device::ApplyOverride(profile, "location.walk_speed=1.4"), "");
  EXPECT_EQ(profile.location.walkSpeed, 1.4);
  EXPECT_NE(device::ApplyOverride(profile, "location.walk_speed=fast"), "");
}

}  // namespace
