// The AR support check at start: its outcome, and the player's AR choice while and after it runs.
#include <string>

#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "XRManagerTest.h"

namespace {

using game::PlayerPrefWrapper;
using game::XRManager;
using Compatibility = XRManager::ARCompatibility;
using Env = game::OrbitsnareSettings::Environment;

class XRManagerCompatibilityTest : public xrtest::XRManagerTest {};

TEST_F(XRManagerCompatibilityTest, TheCheckDecidesAndOnlyAnAnswerOfNoClearsTheARChoice) {
  struct Case {
    const char* what;
    bool supported;
    bool needsInstall;
    Env environment;
    bool forceNotCompatible;
    Compatibility outcome;
  };
  const Case cases[] = {
      {"capable device", true, false, Env::Production, false, Compatibility::Compatible},
      {"device without AR", false, false, Env::Production, false, Compatibility::NotCompatible},
      {"AR services missing", true, true, Env::Production, false, Compatibility::NotCompatible},
      {"forced in Development", true, false, Env::Development, true, Compatibility::NotCompatible},
      {"forced in Production has no effect", true, false, Env::Production, true, Compatibility::Compatible},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart({});
    PlayerPrefWrapper::SetBool("useARScene", true);
    profile().supported = c.supported;
    profile().needsInstall = c.needsInstall;
    profile().availabilityCheckFrames = 5;
    auto manager = Boot([&c](XRManager& m) {
      m._orbitSnareSettings.CurrentEnvironment = c.environment;
      m._forceNotCompatible = c.forceNotCompatible;
    });

    Frames(3);
    EXPECT_EQ(manager->Compatibility(), Compatibility::Unknown);
    EXPECT_FALSE(manager->IsCompatibilityKnown());
    EXPECT_FALSE(manager->IsCompatible());
    EXPECT_TRUE(PlayerPrefWrapper::GetBool("useARScene")) << "nothing is written while the answer is unknown";

    ASSERT_TRUE(engine->RunUntil([&] { return manager->IsCompatibilityKnown(); }, 1.0));
    const bool compatible = c.outcome == Compatibility::Compatible;
    EXPECT_EQ(manager->Compatibility(), c.outcome);
    EXPECT_EQ(manager->IsCompatible(), compatible);
    EXPECT_EQ(PlayerPrefWrapper::GetBool("useARScene"), compatible)
        << "a capable device keeps the player's choice; any other stores false";
    EXPECT_FALSE(manager->IsARActive);
    EXPECT_FALSE(manager->IsProcessing());
  }
}

TEST_F(XRManagerCompatibilityTest, ANotCompatibleDeviceStoresFalseAlsoWithoutAChoiceStored) {
  profile().supported = false;
  auto manager = BootKnown();
  ASSERT_TRUE(PlayerPrefWrapper::HasKey("useARScene"));
  EXPECT_FALSE(PlayerPrefWrapper::GetBool("useARScene", true));
}

TEST_F(XRManagerCompatibilityTest, ACapableDeviceWritesNoChoiceOfItsOwn) {
  auto manager = BootKnown();
  EXPECT_TRUE(manager->IsCompatible());
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("useARScene"));
}

TEST_F(XRManagerCompatibilityTest, ACheckCutShortByDeactivationRunsAgainOnReactivation) {
  profile().availabilityCheckFrames = 3;
  auto manager = Boot();
  Frames(1);
  manager->gameObject().SetActive(false);
  Frames(5);
  EXPECT_FALSE(manager->IsCompatibilityKnown());
  manager->gameObject().SetActive(true);
  ASSERT_TRUE(engine->RunUntil([&] { return manager->IsCompatibilityKnown(); }, 1.0));
  EXPECT_TRUE(manager->IsCompatible());
}

}  // namespace
