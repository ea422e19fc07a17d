// The motion sensors: profile values, the switches, scripted values and streams, and a heading
// that follows a GPX walk.
#include <fstream>
#include <string>

#include "DeviceTest.h"
#include "device/LocationService.h"
#include "device/ProfileOverrides.h"
#include "device/Sensors.h"

namespace {

using device::Sensors;

class SensorsTest : public devicetest::DeviceTest {};

TEST_F(SensorsTest, TheProfileSetsTheRestingValuesAndTheSwitchesGateThem) {
  Configure([](auto& p) {
    p.sensors.heading = 90;
    p.sensors.accelerationY = -1;
    p.sensors.accelerationZ = 0;
  });
  EXPECT_EQ(Sensors::trueHeading(), 0.0) << "the compass starts off";
  Sensors::SetCompassEnabled(true);
  EXPECT_EQ(Sensors::trueHeading(), 90.0);
  EXPECT_EQ(Sensors::acceleration(), glm::vec3(0, -1, 0));
  EXPECT_TRUE(Sensors::gyroSupported());
  Sensors::SetRotationRate({0, 1, 0});
  EXPECT_EQ(Sensors::gyroRotationRateUnbiased(), glm::vec3(0)) << "the gyroscope starts off";
  Sensors::SetGyroEnabled(true);
  EXPECT_EQ(Sensors::gyroRotationRateUnbiased(), glm::vec3(0, 1, 0));
}

TEST_F(SensorsTest, APhoneWithoutAGyroscopeNeverTurnsItOn) {
  Configure([](auto& p) { p.sensors.gyroscope = false; });
  Sensors::SetGyroEnabled(true);
  Sensors::SetAttitude(glm::quat(0, 0, 1, 0));
  EXPECT_FALSE(Sensors::gyroEnabled());
  EXPECT_EQ(Sensors::gyroAttitude(), glm::quat(1, 0, 0, 0));
}

TEST_F(SensorsTest, AStreamPlaysOneSampleAFrameAndLeavesTheLastValues) {
  Sensors::SetCompassEnabled(true);
  Sensors::PlayStream({{.heading = 359.0}, {.heading = 361.0, .acceleration = glm::vec3(0.5f, 0, 0)}, {}});
  EXPECT_EQ(Sensors::trueHeading(), 0.0) << "not before the next frame";
  Frames(1);
  EXPECT_EQ(Sensors::trueHeading(), 359.0);
  Frames(1);
  EXPECT_EQ(Sensors::trueHeading(), 1.0) << "wrapped into [0, 360)";
  EXPECT_EQ(Sensors::acceleration(), glm::vec3(0.5f, 0, 0));
  Frames(5);
  EXPECT_EQ(Sensors::trueHeading(), 1.0);
}

TEST_F(SensorsTest, TheProfileFieldsAreReadAndRangeChecked) {
  device::DeviceProfile profile;
  EXPECT_TRUE(device::ApplyOverride(profile, "sensors.heading=270").empty());
  EXPECT_TRUE(device::ApplyOverride(profile, "sensors.gyroscope=false").empty());
  EXPECT_EQ(profile.sensors.heading, 270.0);
  EXPECT_FALSE(profile.sensors.gyroscope);
  EXPECT_FALSE(device::ApplyOverride(profile, "sensors.heading=400").empty());
}

TEST_F(SensorsTest, DuringAWalkTheHeadingFollowsTheWalkingDirection) {
  struct Case {
    const char* name;
    double toLat, toLon;
    double heading;
  };
  for (const Case& c : {Case{"east", 46.05, 14.506, 90}, Case{"north", 46.051, 14.505, 0},
                        Case{"south west", 46.0495, 14.5043, 224}}) {
    SCOPED_TRACE(c.name);
    Relaunch();
    const auto path = (dir / "walk.gpx").string();
    std::ofstream(path) << "<?xml version=\"1.0\"?><gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
                           "<trk><trkseg><trkpt lat=\"46.05\" lon=\"14.505\"/><trkpt lat=\""
                        << c.toLat << "\" lon=\"" << c.toLon << "\"/></trkseg></trk></gpx>";
    Configure([&](auto& p) {
      p.permissions[device::permission::kFineLocation].granted = true;
      p.location.walk = path;
      p.location.walkSpeed = 1.4;
      p.sensors.heading = 180;
    });
    Sensors::SetCompassEnabled(true);
    device::LocationService::Start();
    Frames(2);
    EXPECT_EQ(Sensors::trueHeading(), 180.0) << "the first fix alone turns nothing";
    engine->RunFor(5);
    EXPECT_NEAR(Sensors::trueHeading(), c.heading, 1.0);
  }
}

}  // namespace
