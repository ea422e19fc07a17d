// The fitness consent and location screens that stand between a login and the map, in each answer
// the phone's user can give.
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "MenuFixture.h"
#include "device/PermissionNames.h"

namespace device {
// The answer's name in the case's output.
static void PrintTo(PermissionAnswer answer, std::ostream* out);
}  // namespace device

namespace {

using device::PermissionAnswer;
namespace permission = device::permission;

// The screen's refusals and its server error all appear in this one text.
constexpr const char* kFitnessStatus = "MenuCanvas/FitnessScreen/StatusText";

// Serves both the test names and the printed values. Names of parameterised tests must be unique
// and may hold only letters, digits and underscores, so the words are joined. The return after the
// switch catches a value outside the enum.
std::string NameOf(PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::Granted: return "Granted";
    case PermissionAnswer::Denied: return "Denied";
    case PermissionAnswer::DeniedDontAskAgain: return "DeniedForGood";
  }
  return "Unknown";
}
std::string AnswerName(const ::testing::TestParamInfo<PermissionAnswer>& info) { return NameOf(info.param); }

// Shared steps for both screens. The tests look at a request's position among those for the same
// permission, because the first may come from opening the screen and the second from pressing
// agree.
class MenuConsentTest : public MenuTest {
 protected:
  // An existing player logs in by e-mail on this phone and meets the fitness screen.
  void LogInToTheFitnessScreen(const device::DeviceProfile& phone) {
    CreateAccount(false);
    OpenMenuAndContinue(phone);
    LogIn(kEmail, kPassword);
    // ASSERT_TRUE compiles only in a void function and leaves just that function, so a missing
    // screen is reported here and the calling test goes on.
    ASSERT_TRUE(Until([] { return Shows("MenuCanvas/FitnessScreen"); }));
  }
  // Takes the measures as text, so a test can also enter what is not a number. It does not wait
  // for the outcome: the status can be read at once, while reaching the map needs a wait.
  void Agree(const std::string& weight, const std::string& height) {
    Type("MenuCanvas/FitnessScreen/WeightField", weight);
    Type("MenuCanvas/FitnessScreen/HeightField", height);
    Press("MenuCanvas/FitnessScreen/AgreeButton");
  }
  // Keeps the order of asking and drops requests for other permissions, so index 1 is the second
  // time this very permission was asked for.
  static std::vector<device::PermissionRequest> RequestsFor(const std::string& name) {
    std::vector<device::PermissionRequest> found;
    for (const auto& request : device::Permissions::Requests())
      if (request.permission == name) found.push_back(request);
    return found;
  }
  // Waits until the request of the given number has been made and answered. The number counts from
  // 1 and must not be 0, since it is lowered by one for the index: 2 looks at found[1]. The size
  // is tested first, so the index is never used before that request exists. The list is fetched
  // anew on each check.
  bool Answered(const std::string& name, std::size_t requests) {
    return Until([&] {
      const auto found = RequestsFor(name);
      return found.size() >= requests && found[requests - 1].answer.has_value();
    });
  }
};

class FitnessPermissionTest : public MenuConsentTest, public ::testing::WithParamInterface<PermissionAnswer> {};

TEST_P(FitnessPermissionTest, OnlyAGrantedPermissionLetsAgreeingGoOn) {
  const PermissionAnswer answer = GetParam();
  device::DeviceProfile phone = Phone();
  phone.permissions[permission::kActivityRecognition].answer = answer;
  // Location is granted beforehand, so after the fitness screen nothing else stands between the
  // player and the map.
  phone.permissions[permission::kFineLocation].granted = true;
  LogInToTheFitnessScreen(phone);

  // Opening the screen asks for the permission the step sensor needs on this phone.
  ASSERT_TRUE(Answered(permission::kActivityRecognition, 1));
  engine->RunFrames(2);
  // The setting follows the answer already here, before agree is pressed.
  EXPECT_EQ(Settings().FitnessEnabled(), answer == PermissionAnswer::Granted);
  // A player who never gave measures starts from the backend's defaults.
  EXPECT_EQ(Text("MenuCanvas/FitnessScreen/WeightField"), "60");
  EXPECT_EQ(Text("MenuCanvas/FitnessScreen/HeightField"), "170");

  Agree("72", "181");
  if (answer == PermissionAnswer::Granted) {
    ASSERT_TRUE(Until(MapLoaded));
    EXPECT_TRUE(Settings().FitnessEnabled());
    // The measures must arrive in two places: the local copy of the player's data and the data
    // stored by the backend.
    ASSERT_TRUE(Mirror().Player.PlayerFitnessInfo.has_value());
    EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Weight, 72);
    EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Height, 181);
    const auto stored = StoredUserData("PlayerFitnessInfo");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(nlohmann::json::parse(*stored), (nlohmann::json{{"Weight", 72}, {"Height", 181}}));
    // The granted case ends on the map. Everything below is for the two refusals.
    return;
  }

  // The refusal shows at once, while the second request that the press has caused may still be
  // waiting for its answer.
  EXPECT_EQ(Text(kFitnessStatus), "Please allow permissions in order to continue!");
  EXPECT_TRUE(log.Contains("Player UIGetFitnessData - player has no permissions enabled! > Android 10"));
  ASSERT_TRUE(Answered(permission::kActivityRecognition, 2));
  // A permission denied for good is answered by the phone itself: no dialog opens again.
  EXPECT_EQ(RequestsFor(permission::kActivityRecognition)[1].openedDialog, answer == PermissionAnswer::Denied);
  // Gives the second answer time to take effect: another refusal must not let the player through.
  engine->RunFor(1.0);
  EXPECT_TRUE(Shows("MenuCanvas/FitnessScreen"));
  EXPECT_FALSE(MapLoaded());

  // Declining goes on with fitness counting off, and asks nothing more.
  Press("MenuCanvas/FitnessScreen/DisagreeButton");
  ASSERT_TRUE(Until(MapLoaded));
  EXPECT_FALSE(Settings().FitnessEnabled());
  // One request came from opening the screen and one from agree, so declining has added none.
  EXPECT_EQ(RequestsFor(permission::kActivityRecognition).size(), 2u);
  EXPECT_FALSE(StoredUserData("PlayerFitnessInfo").has_value());
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, FitnessPermissionTest,
                         ::testing::Values(PermissionAnswer::Granted, PermissionAnswer::Denied,
                                           PermissionAnswer::DeniedDontAskAgain),
                         AnswerName);

// All refused inputs go through one open screen in turn, so a refusal must leave it ready for the
// next try. The same screen then accepts the good values at the end.
TEST_F(MenuConsentTest, WeightAndHeightMustBeWholeNumbersInTheirRanges) {
  device::DeviceProfile phone = ReadyPhone();
  LogInToTheFitnessScreen(phone);
  struct Case {
    const char* weight;
    const char* height;
    const char* status;
  };
  // Text that is not a whole number gets the format message, and so does 99999999999, which is
  // beyond a 32-bit integer. "70.5" must not pass as 70 by stopping at the dot. "-60" is a whole
  // number, so it gets the range message instead. The other rows lie one step outside a limit,
  // such as 39 below 40 and 231 above 230.
  const std::vector<Case> refused = {
      {"seventy", "170", "Incorrect input format! Please enter only numbers"},
      {"70", "", "Incorrect input format! Please enter only numbers"},
      {"70.5", "170", "Incorrect input format! Please enter only numbers"},
      {"99999999999", "170", "Incorrect input format! Please enter only numbers"},
      {"39", "170", "Weight should be between 40 and 160 kg"},
      {"161", "170", "Weight should be between 40 and 160 kg"},
      {"-60", "170", "Weight should be between 40 and 160 kg"},
      {"60", "79", "Height should be between 80 and 230 cm"},
      {"60", "231", "Height should be between 80 and 230 cm"},
  };
  for (const auto& c : refused) {
    // Adds the row's input to any failure message, since all the rows share the same checks.
    SCOPED_TRACE(std::string(c.weight) + " kg, " + c.height + " cm");
    Agree(c.weight, c.height);
    EXPECT_EQ(Text(kFitnessStatus), c.status);
    EXPECT_TRUE(Usable("MenuCanvas/FitnessScreen/AgreeButton"));
  }
  // Checked once after all nine refusals: none of them may have stored anything.
  EXPECT_FALSE(StoredUserData("PlayerFitnessInfo").has_value());

  // Both ends are allowed, with a sign and blanks around the digits.
  Agree(" 40 ", "+230");
  ASSERT_TRUE(Until(MapLoaded));
  EXPECT_EQ(nlohmann::json::parse(StoredUserData("PlayerFitnessInfo").value()),
            (nlohmann::json{{"Weight", 40}, {"Height", 230}}));
}

TEST_F(MenuConsentTest, BelowAndroidTenTheBodySensorsPermissionIsAskedOnAgreeing) {
  device::DeviceProfile phone = Phone();
  // SDK 28 is Android 9, the last version before activity recognition became a permission the user
  // is asked for.
  phone.sdk = 28;
  phone.permissions[permission::kBodySensors].answer = PermissionAnswer::Denied;
  LogInToTheFitnessScreen(phone);
  engine->RunFor(1.0);
  EXPECT_TRUE(device::Permissions::Requests().empty());  // opening the screen asks nothing here

  Agree("70", "175");
  EXPECT_EQ(Text(kFitnessStatus), "Please allow permissions in order to continue!");
  EXPECT_TRUE(log.Contains("Player UIGetFitnessData - player has no permissions enabled! < Android 10 "));
  // Exactly one request in all, so the permission used from Android 10 on is not asked for here as
  // well.
  ASSERT_EQ(device::Permissions::Requests().size(), 1u);
  EXPECT_EQ(device::Permissions::Requests()[0].permission, permission::kBodySensors);
}

// One press of agree is enough on every Android version, however the phone's user answers on the
// way, as long as the permission is granted in the end: an agree that had to ask goes on once it is.
struct AgreeOnce {
  const char* name;
  int sdk;
  // Rows with true have no answers, because a permission already held needs no dialog.
  bool grantedBefore;
  std::vector<PermissionAnswer> answers;  // to the dialogs, in order
};
void PrintTo(const AgreeOnce& c, std::ostream* out) { *out << c.name; }

class AgreeOnceTest : public MenuConsentTest, public ::testing::WithParamInterface<AgreeOnce> {};

TEST_P(AgreeOnceTest, ReachesTheMapWithTheMeasuresKept) {
  const AgreeOnce& c = GetParam();
  device::DeviceProfile phone = Phone();
  phone.sdk = c.sdk;
  phone.permissions[permission::kFineLocation].granted = true;
  // SDK 29 is Android 10, where the permission for counting steps changes. The screen has to pick
  // the same one, or the answers prepared here would go unused.
  const char* needed = c.sdk < 29 ? permission::kBodySensors : permission::kActivityRecognition;
  phone.permissions[needed].granted = c.grantedBefore;
  // Each dialog takes the next answer. In the row Sdk29DeniedOnOpeningThenGranted the denial goes
  // to the dialog on opening and the grant to the one that agree brings up. On SDK 28 nothing is
  // asked on opening, so the single answer is left for agree.
  for (const auto answer : c.answers) phone.permissions[needed].answers.push_back(answer);
  LogInToTheFitnessScreen(phone);
  // Lets a dialog from the opening be answered before agree is pressed, which keeps the answers in
  // their planned order.
  engine->RunFor(1.0);

  // The only press in this test: if permission has to be asked for now, the game must go on by
  // itself once it is granted.
  Agree("72", "181");
  ASSERT_TRUE(Until(MapLoaded)) << Text(kFitnessStatus);
  EXPECT_TRUE(Settings().FitnessEnabled());
  EXPECT_EQ(nlohmann::json::parse(StoredUserData("PlayerFitnessInfo").value()),
            (nlohmann::json{{"Weight", 72}, {"Height", 181}}));
}

INSTANTIATE_TEST_SUITE_P(
    SdkAndAnswers, AgreeOnceTest,
    ::testing::Values(AgreeOnce{"Sdk28GrantedWhenAsked", 28, false, {PermissionAnswer::Granted}},
                      AgreeOnce{"Sdk28GrantedBefore", 28, true, {}},
                      AgreeOnce{"Sdk1GrantedWhenAsked", 1, false, {PermissionAnswer::Granted}},
                      AgreeOnce{"Sdk29DeniedOnOpeningThenGranted", 29, false,
                                {PermissionAnswer::Denied, PermissionAnswer::Granted}},
                      AgreeOnce{"Sdk33GrantedWhenAsked", 33, false, {PermissionAnswer::Granted}},
                      AgreeOnce{"Sdk99GrantedBefore", 99, true, {}}),
    [](const ::testing::TestParamInfo<AgreeOnce>& info) { return std::string(info.param.name); });

// A player who types at once, as the screen shows, keeps what was typed: the stored measures fill
// the fields before anyone can type, never over what was typed.
TEST_F(MenuConsentTest, MeasuresTypedAsTheScreenOpensAreKept) {
  LogInToTheFitnessScreen(ReadyPhone());
  Type("MenuCanvas/FitnessScreen/WeightField", "70");
  Type("MenuCanvas/FitnessScreen/HeightField", "175");
  // Gives a late fill of the fields the chance to overwrite the typed values before they are read
  // and sent.
  engine->RunFrames(3);
  EXPECT_EQ(Text("MenuCanvas/FitnessScreen/WeightField"), "70");
  Press("MenuCanvas/FitnessScreen/AgreeButton");
  ASSERT_TRUE(Until(MapLoaded));
  EXPECT_EQ(nlohmann::json::parse(StoredUserData("PlayerFitnessInfo").value()),
            (nlohmann::json{{"Weight", 70}, {"Height", 175}}));
}

TEST_F(MenuConsentTest, AFailedUploadOfTheMeasuresCanBeSentAgain) {
  LogInToTheFitnessScreen(ReadyPhone());
  // Set after the login, so an upload during the login cannot use up the failure. It applies to
  // one call, so the second press gets through without a reset.
  Faults().FailNext("UpdateUserData", backend::ErrorCodes::Internal);
  Agree("70", "175");
  // Read straight after the press, with the upload still under way: the player must not be able to
  // decline while the measures are being sent.
  EXPECT_FALSE(ui::UiDriver::IsInteractable("MenuCanvas/FitnessScreen/DisagreeButton").value());
  ASSERT_TRUE(Until([] { return Text(kFitnessStatus) == "Server error occured, please try it again!"; }));
  EXPECT_TRUE(log.ContainsPart("Error while uploading player fitness data!: "));
  EXPECT_TRUE(Usable("MenuCanvas/FitnessScreen/AgreeButton"));
  EXPECT_TRUE(Usable("MenuCanvas/FitnessScreen/DisagreeButton"));

  // Nothing is typed again, so the fields must have kept their values through the failure.
  Press("MenuCanvas/FitnessScreen/AgreeButton");
  EXPECT_TRUE(Until(MapLoaded));
}

class LocationPermissionTest : public MenuConsentTest, public ::testing::WithParamInterface<PermissionAnswer> {};

TEST_P(LocationPermissionTest, WithTheServiceOnTheButtonStartsTheGameWhateverTheAnswer) {
  device::DeviceProfile phone = ReadyPhone();
  phone.permissions[permission::kFineLocation].granted = false;
  phone.permissions[permission::kFineLocation].answer = GetParam();
  CreateAccount(true);
  // With fitness counting already on, the login skips the fitness screen and stops at the location
  // screen.
  Settings().SetFitnessEnabled(true);
  OpenMenuAndContinue(phone);

  ASSERT_TRUE(Until([] { return Shows("MenuCanvas/GeoLocationScreen"); }));
  EXPECT_TRUE(log.Contains("[Menu location] checking for android"));
  EXPECT_FALSE(Shows("MenuCanvas/FitnessScreen"));
  // Opening the screen asks for the permission by itself. The answer is awaited before the button
  // is pressed, so the press meets a settled permission.
  ASSERT_TRUE(Answered(permission::kFineLocation, 1));
  EXPECT_EQ(device::Permissions::IsGranted(permission::kFineLocation), GetParam() == PermissionAnswer::Granted);
  EXPECT_FALSE(MapLoaded());

  // A refused permission does not hold the player back: this press leads to the map after each of
  // the three answers.
  Press("MenuCanvas/GeoLocationScreen/UnderstandButton");
  EXPECT_FALSE(Shows("MenuCanvas/GeoLocationScreen"));
  EXPECT_TRUE(Until(MapLoaded));
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, LocationPermissionTest,
                         ::testing::Values(PermissionAnswer::Granted, PermissionAnswer::Denied,
                                           PermissionAnswer::DeniedDontAskAgain),
                         AnswerName);

TEST_F(MenuConsentTest, WithTheServiceOffTheLocationScreenWaitsUntilItIsSwitchedOn) {
  device::DeviceProfile phone = ReadyPhone();
  // This is the phone's location switch, which is separate from the app's permission. Unlike a
  // refused permission, it does keep the player on the screen.
  phone.location.enabled = false;
  CreateAccount(true);
  Settings().SetFitnessEnabled(true);
  OpenMenuAndContinue(phone);
  ASSERT_TRUE(Until([] { return Shows("MenuCanvas/GeoLocationScreen"); }));

  Press("MenuCanvas/GeoLocationScreen/UnderstandButton");
  engine->RunFor(1.0);
  EXPECT_TRUE(Shows("MenuCanvas/GeoLocationScreen"));
  EXPECT_FALSE(MapLoaded());

  device::LocationService::SetEnabledByUser(true);
  // The button is pressed again after the switch is turned on. The earlier press had no lasting
  // effect, and the same screen now lets the player through.
  Press("MenuCanvas/GeoLocationScreen/UnderstandButton");
  EXPECT_TRUE(Until(MapLoaded));
}

}  // namespace

// Defined down here because it needs NameOf. The declaration near the top, in the enum's own
// namespace, lets GoogleTest find it by argument-dependent lookup when the parameterised tests are
// set up.
void device::PrintTo(PermissionAnswer answer, std::ostream* out) { *out << NameOf(answer); }
