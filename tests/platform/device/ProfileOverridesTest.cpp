// Command-line overrides: each key changes its one setting, and a bad one changes nothing.
#include <fstream>
#include <functional>
#include <iterator>

#include "DeviceTest.h"
#include "device/ProfileFile.h"
#include "device/ProfileOverrides.h"

namespace {

using device::DeviceProfile;
using device::PermissionAnswer;
using device::ScriptedAnswer;
namespace permission = device::permission;

class ProfileOverridesTest : public devicetest::DeviceTest {};

TEST_F(ProfileOverridesTest, EachKeySetsItsSetting) {
  struct Case {
    const char* override;
    std::function<void(DeviceProfile&)> expected;  // the same change made by hand
  };
  const Case cases[] = {
      {"sdk=28", [](auto& p) { p.sdk = 28; }},
      {"platform=iOS", [](auto& p) { p.platform = device::Platform::IOS; }},
      {"android_id=0123456789abcdef", [](auto& p) { p.androidId = "0123456789abcdef"; }},
      {"android_id=1234567890123456", [](auto& p) { p.androidId = "1234567890123456"; }},
      {"android_id=", [](auto& p) { p.androidId = ""; }},
      {"android_id_seed=42", [](auto& p) { p.androidIdSeed = 42; }},
      {"permission_answer_frames=2", [](auto& p) { p.permissionAnswerFrames = 2; }},
      {"location.enabled=false", [](auto& p) { p.location.enabled = false; }},
      {"location.start_frames=5", [](auto& p) { p.location.startFrames = 5; }},
      {"location.start_fails=true", [](auto& p) { p.location.startFails = true; }},
      {"step_counter.present=false", [](auto& p) { p.stepCounter.present = false; }},
      {"step_counter.steps=1200", [](auto& p) { p.stepCounter.steps = 1200; }},
      {"step_counter.stride=0", [](auto& p) { p.stepCounter.stride = 0.0; }},
      {"permission.fine_location=denied",
       [](auto& p) { p.permissions[permission::kFineLocation].answer = PermissionAnswer::Denied; }},
      {"permission.fine_location.answer=wait",
       [](auto& p) { p.permissions[permission::kFineLocation].answer = std::nullopt; }},
      {"permission.android.permission.ACCESS_FINE_LOCATION=denied_for_good",
       [](auto& p) { p.permissions[permission::kFineLocation].answer = PermissionAnswer::DeniedDontAskAgain; }},
      {"permission.body_sensors.granted=true", [](auto& p) { p.permissions[permission::kBodySensors].granted = true; }},
      {"permission.activity_recognition.answers=denied, wait,granted",
       [](auto& p) {
         p.permissions[permission::kActivityRecognition].answers = {PermissionAnswer::Denied, std::nullopt,
                                                                    PermissionAnswer::Granted};
       }},
      {"permission.android.permission.RECORD_AUDIO.granted=true",
       [](auto& p) { p.permissions["android.permission.RECORD_AUDIO"].granted = true; }},
      {"permission.camera.granted=false", [](auto& p) { p.permissions[permission::kCamera].granted = false; }},
      {"ar.room=AR/Rooms/Kitchen", [](auto& p) { p.ar.room = "AR/Rooms/Kitchen"; }},
      {"ar.supported=false", [](auto& p) { p.ar.supported = false; }},
      {"ar.needs_install=true", [](auto& p) { p.ar.needsInstall = true; }},
      {"ar.install_succeeds=false", [](auto& p) { p.ar.installSucceeds = false; }},
      {"ar.availability_check_frames=0", [](auto& p) { p.ar.availabilityCheckFrames = 0; }},
      {"ar.loader_initialise_frames=4", [](auto& p) { p.ar.loaderInitialiseFrames = 4; }},
      {"ar.loader_initialise_fails=true", [](auto& p) { p.ar.loaderInitialiseFails = true; }},
      {"ar.subsystems_start_fails=true", [](auto& p) { p.ar.subsystemsStartFails = true; }},
      {"ar.subsystems_stop_fails=true", [](auto& p) { p.ar.subsystemsStopFails = true; }},
      {"ar.loader_deinitialise_fails=true", [](auto& p) { p.ar.loaderDeinitialiseFails = true; }},
      {"ar.light=0.5, none,0.25",
       [](auto& p) {
         p.ar.lightEstimates = {device::LightEstimate::Grey(0.5f), std::nullopt, device::LightEstimate::Grey(0.25f)};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.override);
    DeviceProfile overridden;
    EXPECT_EQ(device::ApplyOverride(overridden, c.override), "");
    DeviceProfile expected;
    c.expected(expected);
    EXPECT_EQ(device::ProfileToJson(overridden), device::ProfileToJson(expected));
  }
}

TEST_F(ProfileOverridesTest, AnEmptyListClearsTheQueuedAnswers) {
  DeviceProfile profile;
  profile.permissions[permission::kFineLocation].answers = {PermissionAnswer::Denied};
  EXPECT_EQ(device::ApplyOverride(profile, "permission.fine_location.answers="), "");
  EXPECT_TRUE(profile.permissions[permission::kFineLocation].answers.empty());
}

TEST_F(ProfileOverridesTest, ABadOverrideIsNamedAndChangesNothing) {
  struct Case {
    const char* override;
    const char* fault;
  };
  const Case cases[] = {
      {"sdk", "expected key=value"},
      {"=28", "expected key=value"},
      {"sdk=", "\"sdk\" must be a whole number"},
      {"sdk=abc", "\"sdk\" must be a whole number"},
      {"sdk=28x", "\"sdk\" must be a whole number"},
      {"sdk=100", "from 1 to 99"},
      {"colour=red", "unknown setting \"colour\""},
      {"location=false", "unknown setting \"location\""},
      {"location.enabled=yes", "\"location.enabled\" must be true or false, not \"yes\""},
      {"android_id=abc", "\"android_id\" must be 16 lowercase hex digits"},
      {"permission.microphone=granted", "unknown permission \"microphone\""},
      {"permission.fine_location.grnted=true", "unknown permission \"fine_location.grnted\""},
      {"permission.fine_location=maybe", "\"permission.fine_location\" must be granted, denied, denied_for_good or wait"},
      {"permission.fine_location.answers=granted,nope", "not \"nope\""},
      {"ar.supported=maybe", "\"ar.supported\" must be true or false"},
      {"ar.loader_initialise_frames=-1", "\"ar.loader_initialise_frames\" must be a whole number from 0"},
      {"ar.light=0.5,dark", "\"ar.light\" must be a list of a brightness of 0 or more"},
      {"ar.room=../../etc/passwd", "\"ar.room\" must be a content path"},
      {"ar.room=/etc/passwd", "\"ar.room\" must be a content path"},
      {"ar.light=-0.1", "the entry \"-0.1\""},
      {"ar=true", "unknown setting \"ar\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.override);
    log.Clear();
    DeviceProfile profile;
    const std::string error = device::ApplyOverride(profile, c.override);
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("\"") + c.override + "\""), std::string::npos) << "names the override";
    EXPECT_TRUE(log.Contains("[Device] " + error));
    EXPECT_EQ(device::ProfileToJson(profile), device::ProfileToJson(DeviceProfile{}));
  }
}

TEST_F(ProfileOverridesTest, OverridesApplyInOrderAndAllOrNothing) {
  DeviceProfile profile;
  EXPECT_EQ(device::ApplyOverrides(profile, {"sdk=28", "location.enabled=false", "sdk=30"}), "");
  EXPECT_EQ(profile.sdk, 30);
  EXPECT_FALSE(profile.location.enabled);

  EXPECT_NE(device::ApplyOverrides(profile, {"sdk=31", "sdk=x"}), "");
  EXPECT_EQ(profile.sdk, 30);
}

// Every key the profile knows is documented for the people who write profiles.
TEST_F(ProfileOverridesTest, EveryKeyHasItsRowInTheDocuments) {
  std::ifstream in(std::string(ORBITSNARE_DOCS_DIR) + "/device-profile.md");
  ASSERT_TRUE(in) << "docs/device-profile.md";
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const auto& key : device::OverrideKeys()) {
    SCOPED_TRACE(key);
    EXPECT_NE(text.find("| `" + key + "` |"), std::string::npos) << "no table row for the key";
  }
}

}  // namespace
