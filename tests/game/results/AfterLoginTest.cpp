// The after-login answer: the read-only data applied key by key in its fixed order, a value that
// does not decode skipped without costing the rest, and the answers that stop the login.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/UI/Screens/ScreenManager.h"
#include "game/results/ResultTest.h"

namespace {

using namespace game;

class AfterLoginTest : public ResultTest {
 protected:
  static OnAfterLoginResponse Login(std::map<std::string, std::string> readOnlyData) {
    return {std::move(readOnlyData), std::nullopt};
  }
};

// Every key, given in another order than the one they are applied in.
const std::map<std::string, std::string> kAllKeys{
    {"TutorialsPlayed", "[0,3]"},
    {"EncounteredAliens", R"([{"FriendlyId":"alien_gloop","MetCount":2}])"},
    {"EquippedItems", "{}"},
    {"TaskData", R"({"ActiveTasks":[{"Id":1,"TaskStatus":0}]})"},
    {"InventoryItemInstances", R"({"Items":[]})"},
    {"InventorySizes", "{}"},
    {"VisitedHubs", R"(["h1","h2"])"},
    {"CaughtAliens", R"([{"FriendlyId":"alien_gloop","InstanceId":3}])"},
    {"FitnessData", R"({"StepsTotal":120})"},
    {"PlayerStats", R"({"Level":7})"},
};

TEST_F(AfterLoginTest, AppliesEveryKeyInItsOrderWithoutTouchingAnyClock) {
  EXPECT_TRUE(parser.ParseAllAfterLoginResult(Login(kAllKeys)));
  EXPECT_EQ(raised,
            (std::vector<std::string>{"PlayerStats", "FitnessData", "CaughtAliens", "VisitedHubs", "InventorySizes",
                                      "InventoryInstances", "TaskData", "EquippedItems", "EncounteredAliens"}))
      << "the tutorials played raise nothing";
  EXPECT_EQ(Player().PlayerStats()->Level, 7);
  EXPECT_EQ(Player().FitnessData()->StepsTotal, 120);
  EXPECT_EQ(Player().VisitedHubs()->size(), 2u);
  EXPECT_EQ(Player().TaskData()->ActiveTasks->at(0).Id, 1);
  EXPECT_EQ(*Player().TutorialsPlayed(), (std::vector<TutorialID>{TutorialID::StarterPack, TutorialID::Combat}));
  EXPECT_EQ(parser.LastSaveTime(ServerResultParser::RESULT_TYPE_LEVELLING), std::nullopt);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(AfterLoginTest, AValueThatDoesNotDecodeIsSkippedAndTheRestStillApplied) {
  Player().SetCaughtAliens({AlienInstance("alien_sporeling", 1, std::nullopt)});
  Player().SetEquippedItems({});
  raised.clear();
  auto data = kAllKeys;
  data["CaughtAliens"] = R"([{"FriendlyId":"alien_gloop")";  // cut off
  data["EquippedItems"] = "[1,2]";                           // valid JSON of the wrong shape

  EXPECT_TRUE(parser.ParseAllAfterLoginResult(Login(data))) << "the login goes on";
  EXPECT_EQ(raised, (std::vector<std::string>{"PlayerStats", "FitnessData", "VisitedHubs", "InventorySizes",
                                              "InventoryInstances", "TaskData", "EncounteredAliens"}));
  EXPECT_EQ(Player().CaughtAliens()->at(0).FriendlyId, "alien_sporeling") << "the old value stays";
  EXPECT_FALSE(Player().EquippedItems()->EquippedWeapons.has_value());
  EXPECT_TRUE(log.Contains(
      "[ServerResultParser] Read-only value CaughtAliens could not be read; the player's value stays as it was"));
  EXPECT_TRUE(log.Contains(
      "[ServerResultParser] Read-only value EquippedItems could not be read; the player's value stays as it was"));
  EXPECT_TRUE(log.ContainsPart("[Json] Cannot read EquippedItems: "));
}

TEST_F(AfterLoginTest, ANewerReleaseOrNoDataStopsTheLoginWithNothingApplied) {
  engine::Application::SetVersion("1.3.0");
  struct Case {
    std::string name;
    OnAfterLoginResponse answer;
    std::string error;
    bool popup;
  };
  const std::vector<Case> cases{
      {"a newer release",
       {kAllKeys, "1.4.0"},
       "Version 1.3.0 not actual. Please download version 1.4.0 to continue",
       true},
      {"a newer release without a name",
       {kAllKeys, ""},
       "Version 1.3.0 not actual. Please download version  to continue",
       true},
      {"empty read-only data",
       {std::map<std::string, std::string>{}, std::nullopt},
       "ServerResult OnAfterLogin is empty! Returning! ",
       false},
      {"no read-only data", {std::nullopt, std::nullopt}, "ServerResult OnAfterLogin is empty! Returning! ", false},
  };
  ScreenManager::Instance();  // the screens are there before the login's answer, as in the game
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    raised.clear();
    log.Clear();
    EXPECT_FALSE(parser.ParseAllAfterLoginResult(c.answer));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(Player().PlayerStats().has_value());
    EXPECT_TRUE(log.Contains(c.error));
    const auto popup = ScreenManager::Instance()->NewVersionAvailablePopUp();
    EXPECT_EQ(static_cast<bool>(popup), c.popup);
    if (popup) {
      EXPECT_EQ(popup->Text(), c.error);
      engine::Destroy(popup->gameObject());
      Frames(1);
    }
  }
}

}  // namespace
