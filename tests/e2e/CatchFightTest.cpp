// A player goes into a fight with the beam and webs equipped: the beam, held on the alien, weakens
// it; once the web may be thrown, the player slots one, drags it on the screen and flicks it at the
// alien, which is caught at a catch chance of 1. The fight ends "Alien Caught!", the end report
// tells the backend of the catch, and the backend puts the alien into the bag once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/FightLog.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/AR/CombatHUD/CombatHud.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "Scripts/Units/Weapons/Web.h"
#include "ar/Simulator.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "input/Devices.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "E2EBackend.h"
#include "SignUpToTheMap.h"
#include "StarterGun.h"
#include "PlayerXP.h"

namespace {

using game::ARFightController;
using game::InventoryItemType;

// Equipping the web, finding its HUD button, slotting it and counting what is left go by this one
// ID, so those steps speak of the same item.
constexpr const char* kWeb = "weapon_web_normal";

// Counts the bag's entries with this instance ID instead of asking whether there is one: a catch
// stored twice gives 2 and fails the checks for 1. A bag that isn't there counts as 0.
int CaughtCount(int instanceId) {
  const auto& caught = game::LocalDataStorage::Instance()->ServerData->Player.CaughtAliens();
  int count = 0;
  if (caught)
    for (const auto& alien : *caught) count += alien.InstanceId == instanceId ? 1 : 0;
  return count;
}

// The first owned item of the kind or friendly ID into the pre-fight slot for such items.
void Equip(engine::Engine& eng, const std::vector<InventoryItemType>& slotTypes,
           const std::function<bool(const game::InventoryItemInstance&)>& which) {
  auto screen = game::InventoryScreen::ShowInventory(slotTypes, 0);
  ASSERT_TRUE(screen);
  eng.RunFrames(2);
  std::shared_ptr<game::InventoryItemInstance> item;
  // Entries without a template are passed over first, because the predicates read ItemTemplate.
  // The loop does not stop at a hit, so of several matches the last one in the list is equipped.
  for (const auto& entry : game::LocalDataStorage::Instance()->ServerData->Inventory->InventoryItems)
    if (entry->ItemTemplate && which(*entry)) item = entry;
  ASSERT_TRUE(item);
  screen->EquipItem(*item);
  eng.RunFrames(2);
  // Frames have run since the screen was opened, so the reference is tested again before it is
  // used.
  if (screen) screen->Close();
  // Gives the inventory sender up to 30 s to have nothing left to send, so the next equip or the
  // scene change does not start on top of an unsent one.
  ASSERT_TRUE(eng.RunUntil([] { return !game::InventoryUpdateSender::Instance()->IsDirty(); }, 30));
}

TEST(CatchFightTest, TheBeamWeakensTheAlienAndAThrownWebCatchesItIntoTheBagOnce) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-catch");
  {
    // The inner block bounds the life of the engine and the service, so both locals are gone
    // before the folder that holds the service's database is deleted.
    engine::Engine eng;
    auto service = E2EServiceIn(folder);
    ASSERT_EQ(SignUpToTheMap(eng, folder, service, "0123456789abcdca", "Catcher", "catcher@example.invalid"), "");
    // The rewards come before the loadout: Equip searches the owned items and fails when none
    // matches. The lambda lends this engine's stepping, so the helper can wait by running frames.
    ASSERT_NO_FATAL_FAILURE(
        TakeTheFirstRewards([&](const std::function<bool()>& done, double seconds) { return eng.RunUntil(done, seconds); }));
    Equip(eng, {InventoryItemType::Chargeable, InventoryItemType::Projectile, InventoryItemType::Melee},
          [](const auto& entry) { return entry.ItemTemplate->InventoryItemType == InventoryItemType::Chargeable; });
    Equip(eng, {InventoryItemType::Potion, InventoryItemType::Throwable},
          [](const auto& entry) { return entry.ItemTemplate->FriendlyID == kWeb; });
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    // Read before the fight scene is entered, so the later comparison covers whatever the scene
    // start, the fight and its report pay together.
    const int xpBefore = TotalXP();

    // The pose is pinned without any turn, and the fight is started below at 3 along z and 0.5
    // lower than the eye (1.4 - 0.9). The touches can therefore keep to one screen point. The
    // simulator holds the pose globally, which is why it is cleared at the end.
    ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0)});
    game::LoadSceneManager::Instance()->GoMapToAR();
    // Opened before the fight starts, so that the line telling of its beginning is captured too.
    engine::LogCapture log;
    engine::Ref<ARFightController> fight;
    ASSERT_TRUE(eng.RunUntil(
        [&] {
          // Looked up anew on each poll, since the controller appears only with its scene. The
          // scene start must also be answered, because the next step reads the alien that the
          // answer names.
          fight = engine::FindObjectOfType<ARFightController>();
          return fight && fight->SceneStartAnswered();
        },
        30));
    const auto chosen = game::LocalDataStorage::Instance()->ServerData->Game.NextAlienToFightWith;
    ASSERT_TRUE(chosen);
    std::string status;
    std::function<void()> backToMap;
    // Connected before the fight starts, so its end cannot be missed. The handler only stores the
    // status and the way back; the way back is called much later, once the end report has been
    // answered.
    fight->OnFightEnd.Connect([&](bool, ARFightController::EndPageType, const std::string& endStatus, const std::string&,
                                  const std::string&, const std::function<void()>& action) {
      status = endStatus;
      backToMap = action;
    });
    engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
    eng.RunFrames(2);
    ASSERT_TRUE(fight->FightHasStarted());
    auto alien = fight->Alien();
    ASSERT_TRUE(alien);
    auto player = engine::FindObjectOfType<game::PlayerEntity>();
    ASSERT_TRUE(player);
    auto beam = player->ActiveGun().As<game::ChargeableGun>();
    ASSERT_TRUE(beam) << "the beam is in the first slot";
    auto hud = engine::FindObjectOfType<game::CombatHud>();
    ASSERT_TRUE(hud) << "the fight page's HUD";
    EXPECT_EQ(hud->SwapWeaponButtons().size(), player->InstantiatedGuns.size());
    engine::Ref<game::UIItemButton> webButton;
    // A button may hold no item, so the instance is tested before its template is read.
    for (const auto& button : hud->ItemButtons())
      if (button->InventoryItemInstance && button->InventoryItemInstance->ItemTemplate->FriendlyID == kWeb)
        webButton = button;
    ASSERT_TRUE(webButton) << "the gallery holds the equipped web";
    EXPECT_FALSE(webButton->BoundButton->interactable()) << "the web waits for the weakening";

    // Hold the beam on the alien, letting it recharge between holds, until the alien is weakened.
    const glm::vec2 middle{540.0f, 960.0f};
    // Each round waits for a full charge, holds until the alien is weakened or the charge is down
    // to 1, and lets go. Twenty rounds are the limit, so a beam that never weakens the alien ends
    // in the assertion below and not in an endless loop.
    for (int hold = 0; hold < 20 && !alien->IsWeakened() && !fight->FightHasEnded(); ++hold) {
      ASSERT_TRUE(eng.RunUntil([&] { return beam->CurrentChargeValue() >= beam->MaxCharge(); }, 20));
      input::Devices::TouchDown(1, middle);
      // The result is not checked: a hold that runs out its 10 s is simply released, and the next
      // round tries again.
      eng.RunUntil([&] { return alien->IsWeakened() || beam->CurrentChargeValue() <= 1.0f; }, 10);
      input::Devices::TouchUp(1);
      eng.RunFrames(3);
    }
    ASSERT_TRUE(alien->IsWeakened()) << "the beam weakened the alien";
    // The beam does damage while it weakens; had it ended the fight, there would be no alien left
    // for the web.
    ASSERT_FALSE(fight->FightHasEnded());

    // A second after the weakening the web may be thrown; the item button slots one.
    eng.RunFor(1.2);
    EXPECT_TRUE(webButton->BoundButton->interactable()) << "a second after the weakening";
    fight->SwapToThrowable(kWeb);
    // The swap replaces the active gun, which was the beam until now, so the gun has to be fetched
    // again.
    auto thrower = player->ActiveGun().As<game::ThrowableGun>();
    ASSERT_TRUE(thrower);
    ASSERT_TRUE(thrower->Ammo());
    auto web = thrower->Ammo().As<game::Web>();
    ASSERT_TRUE(web);
    // The chance is set on the web that is slotted now, hence after the swap and before the flick.
    // At 1 the outcome does not hang on a draw.
    web->SetCatchChance(1.0f);
    // Counted after the web is slotted, so the drop by one checked later belongs to the throw and
    // not to the swap.
    const int websBefore = game::LocalDataStorage::Instance()->ServerData->Inventory->GetInventoryItemCount(kWeb);

    // Press on the web, hold it, and flick it gently upward: a low curve toward the alien.
    input::Devices::TouchDown(1, middle);
    ASSERT_TRUE(eng.RunUntil([&] { return thrower->IsDragging(); }, 2)) << "the hold picks the web up";
    glm::vec2 finger = middle;
    for (int i = 0; i < 20; ++i) {
      // Twenty steps of 0.45, one a frame, move the finger 9 in total, from 960 to 969.
      finger.y += 0.45f;
      input::Devices::TouchMove(1, finger);
      eng.RunFrames(1);
    }
    input::Devices::TouchUp(1);
    ASSERT_TRUE(eng.RunUntil([&] { return fight->FightHasEnded(); }, 10)) << "the web reached the alien";
    EXPECT_TRUE(alien->IsCaught());
    EXPECT_EQ(status, "Alien Caught!");
    EXPECT_EQ(game::LocalDataStorage::Instance()->ServerData->Inventory->GetInventoryItemCount(kWeb), websBefore - 1);

    // The log tells the fight as the player lived it; the beam's hits come a second at a time.
    const auto& record = game::FightLog::Fights().back();
    const std::string alienName = record.alien;
    // Lines that carry figures, such as the tier or the damage, are matched by their fixed part;
    // lines without figures are matched whole.
    EXPECT_TRUE(log.ContainsPart("[Fight] Fight 1 begins: " + alienName + " (tier ")) << alienName;
    EXPECT_TRUE(log.ContainsPart(alienName + " is weakened ("));
    EXPECT_TRUE(log.Contains("[Fight] The player throws a web at " + alienName));
    EXPECT_TRUE(log.Contains("[Fight] The web caught " + alienName));
    EXPECT_TRUE(log.ContainsPart("[Fight] Fight 1 ends after "));
    EXPECT_TRUE(log.ContainsPart(", won: " + alienName + " was caught (the player dealt "));
    int hitLines = 0;
    for (const auto& entry : log.Entries())
      if (entry.text.rfind("[Fight] The player hits " + alienName + " for ", 0) == 0) ++hitLines;
    EXPECT_GT(hitLines, 0);
    // The 2 leaves room for a line at either end of the fight: one of 6 seconds may have up to 8
    // hit lines.
    EXPECT_LE(hitLines, record.seconds + 2) << "a beam's hits a second at a time, not a line a frame";
    // More hits than lines shows that several hits were gathered into one line.
    EXPECT_GT(record.hitsDealt, hitLines);
    EXPECT_EQ(record.throws, 1);
    EXPECT_EQ(record.outcome, "won: " + alienName + " was caught");

    auto canvas = engine::FindObjectOfType<game::ARGameCanvasController>();
    // The XP and the bag are checked only after this wait, because the game's copy of them follows
    // the report's answer.
    ASSERT_TRUE(eng.RunUntil([&] { return canvas && canvas->EndPageButtonEnabled(); }, 30)) << "the report was answered";
    EXPECT_EQ(TotalXP(), xpBefore + CatchXPOf(chosen->FriendlyId)) << "the catch is paid";
    EXPECT_EQ(CaughtCount(chosen->InstanceId), 1) << "the alien is in the bag once";

    ASSERT_TRUE(backToMap);
    backToMap();
    ASSERT_TRUE(eng.RunUntil([] { return !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene); }, 30));
    EXPECT_EQ(CaughtCount(chosen->InstanceId), 1) << "and stays there once on the map";
    ar::Simulator::ClearCameraPose();
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
