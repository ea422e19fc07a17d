// The map's location check: which troubles of the location service show the error pop-up, and
// that a service that comes back hides only the pop-up the check showed.
#include "game/map/MapFixture.h"

namespace {

using game::ScreenManager;

class LocationCheckTest : public MapTest {
 protected:
  void Phone(const std::function<void(device::DeviceProfile&)>& change) {
    device::DeviceProfile phone;
    phone.androidId = kAndroidId;
    phone.permissions[device::permission::kFineLocation].granted = true;
    change(phone);
    device::Device::Configure(phone);
  }
  bool PopUp(const std::string& text) {
    auto* screens = ScreenManager::Instance();
    return screens->IsPopupOpened(ScreenManager::PopUpType::ErrorPopup) && screens->ErrorPopUp()->Text() == text;
  }
};

TEST_F(LocationCheckTest, AFailedServiceIsNotFound) {
  Phone([](auto& p) { p.location.startFails = true; });
  LoadMap();
  engine->RunFor(3);
  EXPECT_TRUE(PopUp("GPS service not found!"));
}

TEST_F(LocationCheckTest, AStartTakingLongIsNotFoundOnlyAfterTwentySeconds) {
  Phone([](auto& p) { p.location.staysInitializing = true; });
  LoadMap();
  engine->RunFor(18);
  EXPECT_FALSE(ScreenManager::Instance()->IsPopupOpened(ScreenManager::PopUpType::ErrorPopup));
  engine->RunFor(4);
  EXPECT_TRUE(PopUp("GPS service not found!"));
}

TEST_F(LocationCheckTest, AServiceThatComesBackHidesTheCheckPopUpButNotAnotherError) {
  Phone([](auto& p) { p.location.startFails = true; });
  LoadMap();
  engine->RunFor(3);
  ASSERT_TRUE(PopUp("GPS service not found!"));
  Phone([](auto&) {});  // the user fixes the phone; the service is stopped until the check starts it
  engine->RunFor(3);
  EXPECT_FALSE(ScreenManager::Instance()->IsPopupOpened(ScreenManager::PopUpType::ErrorPopup));

  Phone([](auto& p) { p.location.startFails = true; });
  engine->RunFor(3);
  ASSERT_TRUE(PopUp("GPS service not found!"));
  ScreenManager::Instance()->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, "Something went wrong.");
  Phone([](auto&) {});
  engine->RunFor(3);
  EXPECT_TRUE(PopUp("Something went wrong.")) << "another error stays";
}

}  // namespace
