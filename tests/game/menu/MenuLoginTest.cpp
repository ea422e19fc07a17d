// Registration, e-mail login and the automatic login, each up to the screen that follows it.
#include <string>
#include <cctype>
#include <ostream>
#include "MenuFixture.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"

namespace {

class MenuLoginTest : public MenuTest {
 protected:
  // The display name the backend keeps for the logged-in player.
  std::optional<std::string> BackendDisplayName() {
    std::optional<std::string> name;
    bool done = false;
    game::BackendConnection::Client().GetPlayerProfile(
        {}, [&](const backend::GetPlayerProfileResult& result) {
          name = result.PlayerProfile.DisplayName;
          done = true;
        },
        [&](const backend::BackendError&) { done = true; });
    EXPECT_TRUE(Until([&] { return done; }));
    return name;
  }
};

TEST_F(MenuLoginTest, RegistrationWithAStrongPasswordLeadsThroughTheNameScreen) {
  OpenMenuAndContinue(Phone());
  Press("MenuCanvas/SignUpButton");
  FillSignUp(kEmail, kPassword, kPassword);
  Press("MenuCanvas/SignUpScreen/PrivacyPolicyPage/AgreeButton");
  EXPECT_EQ(Text(kStatus), "User registration in progress");
  EXPECT_EQ(ui::UiDriver::ReadColor(kStatus).value(), ui::Color::White());
  EXPECT_FALSE(ui::UiDriver::IsInteractable("MenuCanvas/SignUpScreen/SignUpButton").value());
  EXPECT_FALSE(ui::UiDriver::IsInteractable("MenuCanvas/SignUpScreen/BackButton").value());

  ASSERT_TRUE(Until([] { return Shows("MenuCanvas/NewPlayerNameScreen"); }));
  EXPECT_TRUE(log.Contains("User has been successfully registered"));
  EXPECT_EQ(Text(kStatus), "Login Successful!");
  EXPECT_EQ(ui::UiDriver::ReadColor(kStatus).value(), ui::Color::Green());
  EXPECT_FALSE(Shows("MenuCanvas/SignUpScreen"));
  EXPECT_FALSE(Shows("MenuCanvas/FitnessScreen"));
  // The account is this phone's from now on.
  EXPECT_EQ(Settings().DeviceID(), kAndroidId);
  EXPECT_TRUE(game::PlayFabManager::Instance()->IsLoggedIn());
}

TEST_F(MenuLoginTest, TheNameScreenWantsFourCharactersThenSavesTheName) {
  OpenMenuAndContinue(Phone());
  RegisterThroughTheMenu();
  const std::string status = "MenuCanvas/NewPlayerNameScreen/StatusText";
  EXPECT_EQ(Text("MenuCanvas/NewPlayerNameScreen/NameField"), "");  // a new player has no name yet

  Type("MenuCanvas/NewPlayerNameScreen/NameField", "");
  Press("MenuCanvas/NewPlayerNameScreen/ConfirmButton");
  EXPECT_EQ(Text(status), "Username should not be empty!");
  Type("MenuCanvas/NewPlayerNameScreen/NameField", "Ace");
  Press("MenuCanvas/NewPlayerNameScreen/ConfirmButton");
  EXPECT_EQ(Text(status), "Username is too short!");
  // Four characters that show nothing are no name either: the screen applies the backend's rule.
  Type("MenuCanvas/NewPlayerNameScreen/NameField", "\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4");
  Press("MenuCanvas/NewPlayerNameScreen/ConfirmButton");
  EXPECT_EQ(Text(status), "Username should not be empty!");
  EXPECT_TRUE(Usable("MenuCanvas/NewPlayerNameScreen/ConfirmButton")) << "nothing was sent";

  Type("MenuCanvas/NewPlayerNameScreen/NameField", "Aces");
  Press("MenuCanvas/NewPlayerNameScreen/ConfirmButton");
  EXPECT_FALSE(ui::UiDriver::IsInteractable("MenuCanvas/NewPlayerNameScreen/ConfirmButton").value());
  ASSERT_TRUE(Until([] { return !Shows("MenuCanvas/NewPlayerNameScreen"); }));
  EXPECT_EQ(Mirror().Player.DisplayName, "Aces");
  EXPECT_EQ(BackendDisplayName(), "Aces");
  // Next comes the fitness consent: counting was never agreed to on this phone.
  EXPECT_TRUE(Shows("MenuCanvas/FitnessScreen"));
}

TEST_F(MenuLoginTest, ARefusedNameCanBeConfirmedAgain) {
  OpenMenuAndContinue(Phone());
  RegisterThroughTheMenu();
  Faults().FailNext("UpdateUserTitleDisplayName", backend::ErrorCodes::Internal);
  Type("MenuCanvas/NewPlayerNameScreen/NameField", "Aces");
  Press("MenuCanvas/NewPlayerNameScreen/ConfirmButton");
  ASSERT_TRUE(Until([] { return Text("MenuCanvas/NewPlayerNameScreen/StatusText") == "Something went wrong."; }));
  EXPECT_TRUE(log.ContainsPart("[NewPlayerNameScreenController] - "));
  EXPECT_TRUE(Usable("MenuCanvas/NewPlayerNameScreen/ConfirmButton"));

  Press("MenuCanvas/NewPlayerNameScreen/ConfirmButton");
  EXPECT_TRUE(Until([] { return Shows("MenuCanvas/FitnessScreen"); }));
}

TEST_F(MenuLoginTest, EmailLoginWithAWrongThenTheRightPassword) {
  CreateAccount(false);
  OpenMenuAndContinue(Phone());
  LogIn(kEmail, "Wr0ng!pass");
  EXPECT_FALSE(ui::UiDriver::IsInteractable("MenuCanvas/LoginScreen/LoginButton").value());
  ASSERT_TRUE(StatusBecomes("Something went wrong."));
  EXPECT_TRUE(log.ContainsPart("[LoginScreenController] - "));
  for (const char* button : {"LoginButton", "BackButton", "ForgottenPasswordButton"})
    EXPECT_TRUE(Usable(std::string("MenuCanvas/LoginScreen/") + button)) << button;

  Type("MenuCanvas/LoginScreen/PasswordField", kPassword);
  Press("MenuCanvas/LoginScreen/LoginButton");
  ASSERT_TRUE(Until([] { return Shows("MenuCanvas/FitnessScreen"); }));
  EXPECT_EQ(Text(kStatus), "Login Successful!");
  EXPECT_FALSE(Shows("MenuCanvas/LoginScreen"));
  // An existing player picks no new name.
  EXPECT_FALSE(Shows("MenuCanvas/NewPlayerNameScreen"));
  EXPECT_EQ(Settings().PlayFabPlayerId(), accountId);
}

TEST_F(MenuLoginTest, TheStatusSaysLoggedInOnlyOnceAllThePlayersDataIsIn) {
  CreateAccount(false);
  Faults().DelayNext("GetInventoryItems", 3.0);
  OpenMenuAndContinue(Phone());
  LogIn(kEmail, kPassword);
  ASSERT_TRUE(Until([&] { return log.Contains("[PlayfabManager] Login successful!"); }));
  engine->RunFor(1.0);
  EXPECT_EQ(Text(kStatus), "Loading player data...");
  EXPECT_TRUE(Shows("MenuCanvas/LoginScreen"));
  EXPECT_FALSE(ui::UiDriver::IsInteractable("MenuCanvas/LoginScreen/LoginButton").value());

  ASSERT_TRUE(StatusBecomes("Login Successful!"));
  EXPECT_TRUE(log.Contains("[PlayfabManager] All inventory items downloaded!"));
  EXPECT_TRUE(Shows("MenuCanvas/FitnessScreen"));
}

TEST_F(MenuLoginTest, AStoredIdentityLogsInByItselfAndGoesStraightToTheMap) {
  CreateAccount(true);
  Settings().SetFitnessEnabled(true);
  OpenMenuAndContinue(ReadyPhone());
  EXPECT_EQ(Text(kStatus), "Logging in automatically");
  EXPECT_FALSE(ui::UiDriver::IsInteractable("MenuCanvas/LoginButton").value());

  ASSERT_TRUE(Until(MapLoaded));
  EXPECT_TRUE(log.Contains("[AutoLogin] Auto login successful, getting player data!"));
  EXPECT_FALSE(log.ContainsPart("[LoginScreenController]"));
  EXPECT_EQ(Settings().PlayFabPlayerId(), accountId);
}

// One part of the stored identity missing, or stored empty.
struct MissingIdentity {
  const char* key;
  bool deleted;  // else stored as an empty text
};
void PrintTo(const MissingIdentity& c, std::ostream* out) { *out << c.key << (c.deleted ? " deleted" : " empty"); }

class MenuWithoutIdentityTest : public MenuTest, public ::testing::WithParamInterface<MissingIdentity> {};

TEST_P(MenuWithoutIdentityTest, WaitsForThePlayerInsteadOfLoggingInByItself) {
  CreateAccount(true);
  if (GetParam().deleted)
    game::PlayerPrefWrapper::DeleteKey(GetParam().key);
  else
    game::PlayerPrefWrapper::SetString(GetParam().key, "");
  OpenMenuAndContinue(ReadyPhone());
  EXPECT_TRUE(Usable("MenuCanvas/LoginButton"));
  EXPECT_TRUE(Usable("MenuCanvas/SignUpButton"));
  engine->RunFor(1.0);
  EXPECT_FALSE(log.ContainsPart("[AutoLogin]"));
  EXPECT_FALSE(log.ContainsPart("[PlayfabManager] Login successful!"));
}

INSTANTIATE_TEST_SUITE_P(
    EachPart, MenuWithoutIdentityTest,
    ::testing::Values(MissingIdentity{game::PersistentData::PLAY_FAB_PLAYER_ID, true},
                      MissingIdentity{game::PersistentData::PLAY_FAB_PLAYER_ID, false},
                      MissingIdentity{game::PersistentData::PREFKEY_DEVICE_ID, true},
                      MissingIdentity{game::PersistentData::PREFKEY_DEVICE_ID, false},
                      MissingIdentity{game::PersistentData::PREFKEY_DEVICE_TYPE, true},
                      MissingIdentity{game::PersistentData::PREFKEY_DEVICE_TYPE, false}),
    [](const auto& info) {
      std::string name = std::string(info.param.key) + (info.param.deleted ? "_deleted" : "_empty");
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
