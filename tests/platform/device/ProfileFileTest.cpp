// Device profile files: every member read, defaults for the missing ones, a faithful save that only
// its owner can read, and bad files refused with a message naming the fault.
#include <sys/stat.h>

#include <fstream>

#include "DeviceTest.h"
#include "device/ProfileFile.h"

namespace {

using device::DeviceProfile;
using device::PermissionAnswer;
namespace permission = device::permission;

class ProfileFileTest : public devicetest::DeviceTest {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const auto file = dir / "device.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
  }
  static unsigned Mode(const std::filesystem::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 0777;
  }
};

TEST_F(ProfileFileTest, AFullProfileIsReadMemberByMember) {
  const auto result = device::LoadProfileFile(Write(R"({
    "platform": "iOS", "sdk": 28, "android_id": "0123456789abcdef", "android_id_seed": 12,
    "permission_answer_frames": 4,
    "permissions": {
      "fine_location": "denied_for_good",
      "activity_recognition": { "granted": true, "answers": ["denied", "wait"], "answer": "wait" },
      "android.permission.CAMERA": "denied"
    },
    "location": { "enabled": false, "start_frames": 9, "start_fails": true },
    "step_counter": { "present": false, "steps": 4000 },
    "ar": { "supported": false, "needs_install": true, "install_succeeds": false,
            "availability_check_frames": 0, "loader_initialise_frames": 3, "loader_initialise_fails": true,
            "subsystems_start_fails": true, "subsystems_stop_fails": true, "loader_deinitialise_fails": true,
            "light": [0.5, null, { "color": [0.6, 0.3, 0.0, 1.0], "brightness": 0.9 }] },
    "app": { "player": { "email": "a@example.invalid" } }
  })"));
  ASSERT_TRUE(result.profile) << result.error;
  const DeviceProfile& p = *result.profile;
  EXPECT_EQ(p.platform, device::Platform::IOS);
  EXPECT_EQ(p.sdk, 28);
  EXPECT_EQ(p.androidId, "0123456789abcdef");
  EXPECT_EQ(p.androidIdSeed, 12u);
  EXPECT_EQ(p.permissionAnswerFrames, 4);
  EXPECT_EQ(p.permissions.at(permission::kFineLocation).answer, PermissionAnswer::DeniedDontAskAgain);
  const auto& activity = p.permissions.at(permission::kActivityRecognition);
  EXPECT_TRUE(activity.granted);
  EXPECT_EQ(activity.answers, (std::deque<device::ScriptedAnswer>{PermissionAnswer::Denied, std::nullopt}));
  EXPECT_EQ(activity.answer, std::nullopt);
  EXPECT_EQ(p.permissions.at("android.permission.CAMERA").answer, PermissionAnswer::Denied);
  EXPECT_EQ(p.permissions.at(permission::kBodySensors).answer, PermissionAnswer::Granted) << "still declared";
  EXPECT_FALSE(p.location.enabled);
  EXPECT_EQ(p.location.startFrames, 9);
  EXPECT_TRUE(p.location.startFails);
  EXPECT_FALSE(p.stepCounter.present);
  EXPECT_EQ(p.stepCounter.steps, 4000);
  EXPECT_FALSE(p.ar.supported);
  EXPECT_TRUE(p.ar.needsInstall);
  EXPECT_FALSE(p.ar.installSucceeds);
  EXPECT_EQ(p.ar.availabilityCheckFrames, 0);
  EXPECT_EQ(p.ar.loaderInitialiseFrames, 3);
  EXPECT_TRUE(p.ar.loaderInitialiseFails);
  EXPECT_TRUE(p.ar.subsystemsStartFails);
  EXPECT_TRUE(p.ar.subsystemsStopFails);
  EXPECT_TRUE(p.ar.loaderDeinitialiseFails);
  ASSERT_EQ(p.ar.lightEstimates.size(), 3u);
  EXPECT_EQ(p.ar.lightEstimates[0]->mainLightBrightness, 0.5f);
  EXPECT_FALSE(p.ar.lightEstimates[1]);
  EXPECT_EQ(p.ar.lightEstimates[2]->mainLightColor.g, 0.3f);
  EXPECT_EQ(p.ar.lightEstimates[2]->mainLightBrightness, 0.9f);
  EXPECT_EQ(p.app.Value()["player"]["email"], "a@example.invalid");
}

TEST_F(ProfileFileTest, AnEmptyProfileIsTheDefaultPhone) {
  const auto result = device::LoadProfileFile(Write("{}"));
  ASSERT_TRUE(result.profile) << result.error;
  EXPECT_EQ(device::ProfileToJson(*result.profile), device::ProfileToJson(DeviceProfile{}));
  EXPECT_EQ(result.profile->sdk, 33);
  EXPECT_EQ(result.profile->platform, device::Platform::Android);
}

TEST_F(ProfileFileTest, ASavedProfileReadsBackTheSameAndOnlyItsOwnerCanReadIt) {
  DeviceProfile saved;
  saved.sdk = 29;
  saved.androidIdSeed = 5;
  saved.permissions[permission::kFineLocation].answers = {PermissionAnswer::Denied, std::nullopt};
  saved.permissions[permission::kBodySensors].granted = true;
  saved.permissions["com.example.permission.EXTRA"].answer = std::nullopt;
  saved.location.startFrames = 3;
  saved.ar.needsInstall = true;
  saved.ar.lightEstimates = {device::LightEstimate::Grey(0.4f), std::nullopt,
                             device::LightEstimate{device::Color{0.1f, 0.2f, 0.3f, 0.5f}, 0.7f}};
  saved.app.Value() = {{"password", "s3cret!"}};
  const auto file = Write("{}");
  ::chmod(file.c_str(), 0644);

  EXPECT_EQ(device::SaveProfileFile(file, saved), "");
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  const auto loaded = device::LoadProfileFile(file);
  ASSERT_TRUE(loaded.profile) << loaded.error;
  EXPECT_EQ(device::ProfileToJson(*loaded.profile), device::ProfileToJson(saved));
}

TEST_F(ProfileFileTest, AProfileThatCannotBeSavedIsAnErrorAndLeavesNothingBehind) {
  const auto file = dir / "missing-folder" / "device.json";
  const std::string error = device::SaveProfileFile(file, {});
  EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
  EXPECT_TRUE(log.ContainsPart(error));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ProfileFileTest, BadFilesAreRefusedWithTheirFault) {
  struct Case {
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"sdk\": 28", "not valid JSON"},
      {"[1, 2]", "the profile must be a JSON object"},
      {std::string(100, '[') + std::string(100, ']'), "not valid JSON: nesting deeper than 64"},
      {R"({"colour": "red"})", "unknown setting \"colour\""},
      {R"({"sdk": "33"})", "\"sdk\" must be a whole number from 1 to 99, not \"33\""},
      {R"({"sdk": 0})", "\"sdk\" must be a whole number from 1 to 99"},
      {R"({"sdk": 33.5})", "\"sdk\" must be a whole number"},
      {R"({"platform": "Windows"})", "\"platform\" must be \"Android\" or \"iOS\""},
      {R"({"android_id": "0123456789ABCDEF"})", "\"android_id\" must be 16 lowercase hex digits"},
      {R"({"android_id_seed": -1})", "\"android_id_seed\" must be a whole number"},
      {R"({"permission_answer_frames": 0})", "\"permission_answer_frames\" must be a whole number from 1"},
      {R"({"location": true})", "\"location\" must be an object"},
      {R"({"location": {"enabeld": false}})", "unknown setting \"location.enabeld\""},
      {R"({"location": {"enabled": "no"}})", "\"location.enabled\" must be true or false, not \"no\""},
      {R"({"step_counter": {"steps": -5}})", "\"step_counter.steps\" must be a whole number from 0"},
      {R"({"step_counter": {"stride": 4}})", "\"step_counter.stride\" must be a number from 0"},
      {R"({"permissions": []})", "\"permissions\" must be an object"},
      {R"({"permissions": {"microphone": "granted"}})", "unknown permission \"microphone\""},
      {R"({"permissions": {"fine_location": "maybe"}})", "\"permission.fine_location\" must be granted, denied"},
      {R"({"permissions": {"fine_location": 1}})", "\"permission.fine_location\" must be an answer or an object"},
      {R"({"permissions": {"fine_location": {"grant": true}}})", "unknown setting \"permission.fine_location.grant\""},
      {R"({"permissions": {"fine_location": {"answers": ["granted", 3]}}})", "\"permission.fine_location.answers\" must be a list"},
      {R"({"permissions": {"fine_location": {"answers": ["granted", "nope"]}}})", "not \"nope\""},
      {R"({"app": "secret"})", "\"app\" must be an object"},
      {R"({"ar": {"supportsAR": true}})", "unknown setting \"ar.supportsAR\""},
      {R"({"ar": {"light": 0.5}})", "\"ar.light\" must be a list"},
      {R"({"ar": {"light": ["bright"]}})", "\"ar.light\" must be a list"},
      {R"({"ar": {"light": [{"color": [1, 1, 1], "brightness": 1}]}})", "the entry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    log.Clear();
    const auto file = Write(c.text);
    const auto result = device::LoadProfileFile(file);
    EXPECT_FALSE(result.profile);
    EXPECT_NE(result.error.find(c.fault), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << "names the file";
    EXPECT_TRUE(log.Contains("[Device] " + result.error));
  }
}

TEST_F(ProfileFileTest, FilesThatAreNotThereOrTooLargeAreRefused) {
  struct Case {
    std::filesystem::path file;
    const char* fault;
  };
  const auto large = Write("{\"app\": {\"x\": \"" + std::string(1u << 20, 'x') + "\"}}");
  for (const Case& c : {Case{dir / "none.json", "no such file"}, Case{dir, "not a regular file"},
                        Case{large, "larger than 1 MiB"}}) {
    SCOPED_TRACE(c.fault);
    const auto result = device::LoadProfileFile(c.file);
    EXPECT_FALSE(result.profile);
    EXPECT_NE(result.error.find(c.fault), std::string::npos) << result.error;
  }
}

}  // namespace
