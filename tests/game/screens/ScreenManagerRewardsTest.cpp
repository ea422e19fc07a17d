// Reward and level-up screens: shown one at a time, only while the map's canvas is active, and
// dropped when the player they were earned by is gone.
#include "game/tutorial/StubTutorial.h"
#include <functional>

#include "ScreenTest.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Tutorial/TutorialManager.h"

namespace {

using game::RewardLabel;

std::vector<game::ItemInfo> Items(const std::string& friendlyId, int amount = 1) {
  return {game::ItemInfo(true, amount, friendlyId, "catalog-" + friendlyId, std::nullopt)};
}

game::LevelUpData Level(int level, bool withShownItems) {
  game::LevelUpData data;
  data.Level = level;
  if (withShownItems) data.ShownItems = Items("ammo_small-bore", level);
  return data;
}

class ScreenManagerRewards : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screens().OnLevelUpStart.Connect([this] { ++levelUpStarts; });
  }

  static std::vector<engine::Ref<game::RewardScreen>> Shown() {
    return engine::FindObjectsOfType<game::RewardScreen>();
  }
  // Waits for the one screen to show; empty when none or more than one shows.
  engine::Ref<game::RewardScreen> NextScreen(double within = 2.5) {
    if (!engine->RunUntil([] { return !Shown().empty(); }, within)) return {};
    const auto shown = Shown();
    return shown.size() == 1 ? shown.front() : engine::Ref<game::RewardScreen>{};
  }
  void CloseByHand(const engine::Ref<game::RewardScreen>& screen) {
    ASSERT_TRUE(screen);
    EXPECT_TRUE(ui::UiDriver::Press(CanvasName(Scenes::Map) + "/" + screen->gameObject().name() + "/CloseButton").ok());
    Frames(1);
  }
  static std::string Title(const engine::Ref<game::RewardScreen>& screen) { return screen->_labelText->text(); }

  int levelUpStarts = 0;
};

TEST_F(ScreenManagerRewards, ARewardEarnedInAFightIsShownOnceTheMapCanvasIsActiveAgain) {
  Enter(Scenes::ARScene);
  game::DataEvents::OnRewardedItemsObtainedInvoke(Items("weapon_heatgun"), RewardLabel::Invasion);
  engine->RunFor(10.0);
  EXPECT_TRUE(Shown().empty());

  Enter(Scenes::Map);
  const auto screen = NextScreen(1.5);
  ASSERT_TRUE(screen);
  EXPECT_EQ(CanvasOf(screen->gameObject()), screens().ActiveCanvas());
  EXPECT_EQ(Title(screen), "YOU WON THE INVASION");
  EXPECT_EQ(screen->ObtainedItems(), Items("weapon_heatgun"));
  EXPECT_EQ(Played(kReward), 1);
  EXPECT_EQ(Played(kMenuOpen), 1);
}

TEST_F(ScreenManagerRewards, RewardsAndLevelUpsAreShownOneAtATimeEachAfterThePreviousCloses) {
  Enter(Scenes::Map);
  game::DataEvents::OnRewardedItemsObtainedInvoke(Items("item_large_potion"), RewardLabel::Reward);
  game::DataEvents::OnRewardedItemsObtainedInvoke(Items("ammo_special"), RewardLabel::StarterPack);
  game::DataEvents::OnLevelChangedInvoke({Level(7, true)});

  std::vector<std::string> titles;
  for (int i = 0; i < 3; ++i) {
    const auto screen = NextScreen();
    ASSERT_TRUE(screen) << "screen " << i;
    engine->RunFor(5.0);
    EXPECT_EQ(Shown().size(), 1u);
    titles.push_back(Title(screen));
    CloseByHand(screen);
    EXPECT_TRUE(Shown().empty());
  }
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"LEVEL UP", "REWARD", "STARTER PACK"}));
  engine->RunFor(5.0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenManagerRewards, ALevelUpShowsItsLevelsFromTwoSecondsOnUpToTheFirstWithoutShownItems) {
  Enter(Scenes::Map);
  game::DataEvents::OnLevelChangedInvoke({Level(5, true), Level(6, false), Level(7, true)});
  EXPECT_EQ(levelUpStarts, 1);
  engine->RunFor(1.9);
  EXPECT_TRUE(Shown().empty());

  const auto screen = NextScreen(1.0);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->_levelText->text(), "5");
  EXPECT_EQ(Title(screen), "LEVEL UP");
  EXPECT_EQ(screen->RewardLabel(), RewardLabel::None);
  CloseByHand(screen);
  engine->RunFor(5.0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenManagerRewards, EmptyNewsShowsNothing) {
  Enter(Scenes::Map);
  game::DataEvents::OnLevelChangedInvoke({});
  game::DataEvents::OnRewardedItemsObtainedInvoke({}, RewardLabel::Reward);
  engine->RunFor(5.0);
  EXPECT_EQ(levelUpStarts, 0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenManagerRewards, RewardsWaitWhileTheMapCanvasIsGone) {
  Enter(Scenes::Map);
  Leave(Scenes::Map);
  game::DataEvents::OnRewardedItemsObtainedInvoke(Items("ammo_tank"), RewardLabel::Reward);
  engine->RunFor(5.0);
  EXPECT_TRUE(Shown().empty());
  Enter(Scenes::Map);
  EXPECT_TRUE(NextScreen(1.5));
}

TEST_F(ScreenManagerRewards, AScreenThatCannotBeMadeDoesNotHoldBackTheNextOnes) {
  Enter(Scenes::Map);
  const auto designed = screens()._rewardScreen;
  screens()._rewardScreen = {"BrokenRewardScreen", [](engine::GameObject&) {}};
  game::DataEvents::OnRewardedItemsObtainedInvoke(Items("ammo_tank"), RewardLabel::Reward);
  engine->RunFor(3.0);
  EXPECT_TRUE(log.Contains("[ScreenManager] - template BrokenRewardScreen has no RewardScreen"));

  screens()._rewardScreen = designed;
  game::DataEvents::OnRewardedItemsObtainedInvoke(Items("ammo_tank"), RewardLabel::Reward);
  EXPECT_TRUE(NextScreen(1.5));
}

TEST_F(ScreenManagerRewards, TheRewardScreenClosesOnRequest) {
  Enter(Scenes::Map);
  game::DataEvents::OnRewardedItemsObtainedInvoke(Items("ammo_tank"), RewardLabel::StarterPack);
  ASSERT_TRUE(NextScreen());
  screens().HideRewardScreen();
  Frames(1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Played(kMenuClose), 1);
}

// The first fight's reward leads into the map tutorial, unless it was played or tutorials are off.
TEST_F(ScreenManagerRewards, ClosingTheFirstFightRewardStartsTheMapTutorialWhenDue) {
  struct Case {
    const char* name;
    RewardLabel label;
    bool tutorialsEnabled;
    bool alreadyPlayed;
    bool starts;
  };
  for (const Case& c : {Case{"first fight reward", RewardLabel::TutorialFightReward, true, false, true},
                        Case{"map tutorial played", RewardLabel::TutorialFightReward, true, true, false},
                        Case{"tutorials off", RewardLabel::TutorialFightReward, false, false, false},
                        Case{"another reward", RewardLabel::Reward, true, false, false}}) {
    SCOPED_TRACE(c.name);
    Restart({});
    SetUp();
    auto* tutorials = game::TutorialManager::Instance();
    tutorials->TutorialList = {StubTutorial(game::TutorialID::OnMap, "MapTutorial")};
    tutorials->SetTutorialsEnabled(c.tutorialsEnabled);
    if (c.alreadyPlayed) game::LocalDataStorage::Instance()->ServerData->Player.SetTutorialsPlayed({game::TutorialID::OnMap});
    Enter(Scenes::Map);

    game::DataEvents::OnRewardedItemsObtainedInvoke(Items("weapon_poisongun"), c.label);
    CloseByHand(NextScreen());
    EXPECT_EQ(tutorials->IsTutorialPlaying(game::TutorialID::OnMap), c.starts);
    EXPECT_EQ(ui::UiDriver::Exists(CanvasName(Scenes::Map) + "/MapTutorial"), c.starts);
  }
}

// Whatever stage a screen has reached, clearing drops it: the next player never sees it.
TEST_F(ScreenManagerRewards, ClearingDropsEveryScreenStillToComeAndTheOneShown) {
  struct Case {
    const char* name;
    std::function<void()> pending;
  };
  const auto reward = [](const char* id) {
    game::DataEvents::OnRewardedItemsObtainedInvoke(Items(id), RewardLabel::Reward);
  };
  for (const Case& c : std::vector<Case>{
           {"shown, with another waiting",
            [&] {
              Enter(Scenes::Map);
              reward("ammo_tank");
              ASSERT_TRUE(NextScreen());
              reward("ammo_special");
            }},
           {"queued", [&] { Enter(Scenes::Map); reward("ammo_tank"); }},
           {"waiting for the map", [&] { Enter(Scenes::Menu); reward("ammo_tank"); }},
           {"level-up before its screens",
            [&] {
              Enter(Scenes::Map);
              game::DataEvents::OnLevelChangedInvoke({Level(3, true)});
              engine->RunFor(1.0);
            }},
       }) {
    SCOPED_TRACE(c.name);
    Restart({});
    SetUp();
    c.pending();

    screens().ClearPendingScreens();
    Enter(Scenes::Map);
    engine->RunFor(10.0);
    EXPECT_TRUE(Shown().empty());

    reward("ammo_large-bore");
    const auto next = NextScreen(1.5);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ObtainedItems(), Items("ammo_large-bore"));
  }
}

}  // namespace
