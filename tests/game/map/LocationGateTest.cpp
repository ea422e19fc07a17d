// The map's location gate on each answer the phone's user can give: granted at once, denied (the
// panel asks again, and the button asks the phone again), denied for good (the panel sends the player
// to the settings, or out of the game), and a location service that never comes up.
#include "Scripts/Map/LocationRequester.h"
#include "device/Permissions.h"
#include "engine/Application.h"
#include "game/map/MapFixture.h"
#include "ui/UiDriver.h"

namespace {

using device::PermissionAnswer;
using game::LocationRequester;
using ui::UiDriver;

constexpr const char* kGate = "MapCanvas/LocationGate";
constexpr const char* kText = "MapCanvas/LocationGate/Panel/StatusText";
constexpr const char* kAskAgain = "MapCanvas/LocationGate/Panel/RequestAccessButton";
constexpr const char* kQuit = "MapCanvas/LocationGate/Panel/QuitButton";

class LocationGateTest : public MapTest {
 protected:
  // The phone's user answers the fine-location dialogs in this order.
  void Phone(std::vector<PermissionAnswer> answers, bool granted = false,
             const std::function<void(device::DeviceProfile&)>& change = {}) {
    device::DeviceProfile phone;
    phone.androidId = kAndroidId;
    phone.location.latitude = kLatitude;
    phone.location.longitude = kLongitude;
    auto& fine = phone.permissions[device::permission::kFineLocation];
    fine.granted = granted;
    for (const auto answer : answers) fine.answers.push_back(answer);
    if (change) change(phone);
    device::Device::Configure(phone);
  }
  static bool Shown(const char* path) {
    const auto active = UiDriver::IsActive(path);
    return active.ok() && active.value();
  }
  static std::string Text(const char* path) { return UiDriver::ReadPlainText(path).value(); }
  // The map's location check tells of a service it cannot start in a pop-up over everything: the
  // player closes it to reach the gate.
  static void CloseErrorPopUp() {
    constexpr const char* kClose = "ScreenManager/OverlayCanvas/ErrorPopUp/Panel/CloseButton";
    if (UiDriver::CanPress(kClose)) EXPECT_TRUE(UiDriver::Press(kClose));
  }
  int Requests() const {
    int count = 0;
    for (const auto& request : device::Permissions::Requests())
      if (request.permission == device::permission::kFineLocation) ++count;
    return count;
  }
};

TEST_F(LocationGateTest, AGrantedPermissionStartsTheServiceOnceAndShowsNoPanel) {
  Phone({}, true);
  LoadMap();
  engine->RunFor(3);
  EXPECT_TRUE(log.Contains("[location] start"));
  EXPECT_TRUE(log.Contains("[location] Got Access"));
  EXPECT_TRUE(log.Contains("[location] Done loading up"));
  EXPECT_EQ(Requests(), 0);
  EXPECT_FALSE(Shown(kGate));
}

TEST_F(LocationGateTest, ADenialAsksAgainAndTheButtonAsksThePhoneAgain) {
  Phone({PermissionAnswer::Denied, PermissionAnswer::Granted});
  LoadMap();
  ASSERT_TRUE(Until([] { return Shown(kGate); }, 5));
  EXPECT_TRUE(log.Contains("[location] Didnt Get Permission"));
  EXPECT_TRUE(log.Contains("[location] Denied Asking 1 more time"));
  EXPECT_EQ(Text(kText), LocationRequester::TEXT_DENIED);
  EXPECT_TRUE(Shown(kAskAgain));
  EXPECT_FALSE(Shown(kQuit));
  EXPECT_EQ(Requests(), 1);

  // Asked again, the user allows it: the panel goes and the service comes up.
  CloseErrorPopUp();
  Frames(1);
  ASSERT_TRUE(UiDriver::Press(kAskAgain)) << UiDriver::Press(kAskAgain).message();
  ASSERT_TRUE(Until([] { return !Shown(kGate); }, 5));
  EXPECT_EQ(Requests(), 2);
  ASSERT_TRUE(Until([&] { return log.Contains("[location] Done loading up"); }, 5));
}

TEST_F(LocationGateTest, ADenialForGoodSendsThePlayerToTheSettingsAndTheQuitButtonQuits) {
  Phone({PermissionAnswer::DeniedDontAskAgain});
  LoadMap();
  ASSERT_TRUE(Until([] { return Shown(kGate); }, 5));
  EXPECT_TRUE(log.Contains("[location] Denied DONT TRY AGAIN again?"));
  EXPECT_EQ(Text(kText), LocationRequester::TEXT_DENIED_FOR_GOOD);
  EXPECT_FALSE(Shown(kAskAgain));
  EXPECT_TRUE(Shown(kQuit));
  EXPECT_FALSE(engine->hasQuit());
  CloseErrorPopUp();
  Frames(1);
  ASSERT_TRUE(UiDriver::Press(kQuit)) << UiDriver::Press(kQuit).message();
  engine->RunFrames(2);
  EXPECT_TRUE(engine->hasQuit());
}

TEST_F(LocationGateTest, AServiceStillStartingAfterTwentySecondsIsReportedAsFailed) {
  Phone({}, true, [](device::DeviceProfile& p) { p.location.staysInitializing = true; });
  LoadMap();
  engine->RunFor(18);
  EXPECT_FALSE(Shown(kGate));
  EXPECT_TRUE(log.Contains("[location] location initialising"));
  ASSERT_TRUE(Until([] { return Shown(kGate); }, 5));
  EXPECT_TRUE(log.Contains("[location] location service failed"));
  EXPECT_EQ(Text(kText), LocationRequester::TEXT_SERVICE_FAILED);
  EXPECT_FALSE(Shown(kAskAgain));
  EXPECT_FALSE(Shown(kQuit));
}

}  // namespace
