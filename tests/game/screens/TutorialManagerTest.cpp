// What the screen manager asks of the tutorials: played or playing, and starting one.
#include "game/tutorial/StubTutorial.h"
#include "ScreenTest.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Tutorial/TutorialManager.h"

namespace {

using game::TutorialID;

class TutorialManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Enter(Scenes::Map);
    tutorials = game::TutorialManager::Instance();
    tutorials->TutorialList = {StubTutorial(TutorialID::OnMap, "MapTutorial"), StubTutorial(TutorialID::Hub, "HubTutorial")};
  }
  game::TutorialManager* tutorials = nullptr;
};

TEST_F(TutorialManagerTest, TutorialsAreOnAndNonePlaysAtFirst) {
  EXPECT_TRUE(tutorials->TutorialsEnabled());
  EXPECT_FALSE(tutorials->CurrentTutorial());
  EXPECT_FALSE(tutorials->IsTutorialPlaying(TutorialID::OnMap));
}

TEST_F(TutorialManagerTest, PlayedTutorialsAreTheOnesThePlayersDataLists) {
  EXPECT_FALSE(tutorials->HasTutorialBeenPlayed(TutorialID::OnMap));
  game::LocalDataStorage::Instance()->ServerData->Player.SetTutorialsPlayed({TutorialID::StarterPack, TutorialID::OnMap});
  EXPECT_TRUE(tutorials->HasTutorialBeenPlayed(TutorialID::OnMap));
  EXPECT_FALSE(tutorials->HasTutorialBeenPlayed(TutorialID::Hub));
}

TEST_F(TutorialManagerTest, AStartedTutorialIsMadeUnderTheActiveCanvasAndPlaysWhileItLives) {
  tutorials->InstantiateTutorial(TutorialID::OnMap, false);
  ASSERT_TRUE(tutorials->CurrentTutorial());
  EXPECT_EQ(CanvasOf(tutorials->CurrentTutorial()->gameObject()), screens().ActiveCanvas());
  EXPECT_TRUE(tutorials->IsTutorialPlaying(TutorialID::OnMap));
  EXPECT_FALSE(tutorials->IsTutorialPlaying(TutorialID::Hub));

  engine::Destroy(tutorials->CurrentTutorial()->gameObject());
  Frames(1);
  EXPECT_FALSE(tutorials->IsTutorialPlaying(TutorialID::OnMap));
}

TEST_F(TutorialManagerTest, ASecondTutorialWaitsUnlessSeveralAreAllowed) {
  tutorials->InstantiateTutorial(TutorialID::OnMap, false);
  tutorials->InstantiateTutorial(TutorialID::Hub, false);
  EXPECT_TRUE(log.Contains(
      "[TutorialManager] Trying to spawn tutorial Hub, but there is already tutorial OnMap playing. Returning"));
  EXPECT_TRUE(tutorials->IsTutorialPlaying(TutorialID::OnMap));

  tutorials->InstantiateTutorial(TutorialID::Hub, true);
  EXPECT_TRUE(tutorials->IsTutorialPlaying(TutorialID::Hub));
}

TEST_F(TutorialManagerTest, ATutorialWithoutTemplateIsLoggedAndNotStarted) {
  tutorials->InstantiateTutorial(TutorialID::Scanning, false);
  EXPECT_TRUE(log.Contains("[TutorialManager] Cannot spawn tutorial Scanning! Check if it exists!"));
  EXPECT_FALSE(tutorials->CurrentTutorial());
}

}  // namespace
