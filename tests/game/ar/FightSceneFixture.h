#pragma once
// The fight scene as the game builds it, for a signed-in player with a projectile gun and a shield
// equipped, against cloud-function doubles: "OnARSceneStart" names an alien of the test's title
// data ("alien_gloop", tier 1), the other two reports are recorded.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/FightScene.h"
#include "Scripts/AR/GameStateTracker.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Scriptables/Items/AmmoItem.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "game/backend_manager/FunctionsFixture.h"

class FightSceneTest : public FunctionsTest {
 protected:
  using Fight = game::ARFightController;

  static constexpr int kGunInstance = 11;
  static constexpr int kShieldInstance = 21;
  static constexpr int kAlienInstance = 305;
  static constexpr float kShieldDurability = 80.0f;

  void SetUp() override;  // FightSceneFixture.cpp

  // The scene-start answer naming an alien of that kind (none for an empty ID).
  nlohmann::json SceneStartAnswer(const std::string& friendlyId);

  // Builds the scene and runs until the scene-start report is answered (or failed).
  void BuildScene();
  // Builds the scene and spawns the alien where the scanning says the fight begins.
  void StartFight() {
    BuildScene();
    engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
    Frames(2);
    ASSERT_TRUE(fight->FightHasStarted());
  }
  // Runs until the end report arrived at the backend or 5 s passed; the reports received.
  std::vector<nlohmann::json> EndReports();
  engine::Ref<game::ARGameCanvasController> Canvas() const {
    return engine::FindObjectOfType<game::ARGameCanvasController>();
  }

  struct Page {
    bool isDead;
    Fight::EndPageType page;
    std::string status, outcome, button;
  };
  engine::Ref<Fight> fight;
  std::vector<Page> pages;
  std::shared_ptr<game::PotionItem> potion;
};
