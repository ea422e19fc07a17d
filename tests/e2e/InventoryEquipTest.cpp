// A new player on the map opens the inventory, equips a weapon and closes it: the backend holds the
// new equipment. (The map's HUD does not open the inventory yet; the test opens it as the HUD will,
// through InventoryScreen::ShowInventory.)
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "E2EBackend.h"
#include "SignUpToTheMap.h"
#include "StarterGun.h"

namespace {

// The proof comes from the backend rather than the game: after the equip, the test asks the
// service itself for the player's stored data and looks for the same weapon there, so a change
// that stayed on the phone would not pass.
TEST(InventoryEquipTest, ANewPlayerEquipsAWeaponFromTheInventoryAndTheBackendHoldsIt) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-inventory");
  {
    engine::Engine eng;
    auto service = E2EServiceIn(folder);
    ASSERT_EQ(SignUpToTheMap(eng, folder, service, "0123456789abcded", "Quartermaster", "quartermaster@example.invalid"), "");

    // A failed ASSERT inside a helper returns only from the helper; this wrapper ends the test
    // too, so nothing below runs without the pack.
    ASSERT_NO_FATAL_FAILURE(TakeTheStarterPack(eng));

    auto screen = game::InventoryScreen::ShowInventory();
    ASSERT_TRUE(screen);
    eng.RunFrames(2);
    std::shared_ptr<game::InventoryItemInstance> weapon;
    // Throwables share the Weapon catalog type, hence the second condition. Weapons already
    // equipped are passed over, or the checks below would hold without the equip having done
    // anything.
    for (const auto& entry : game::LocalDataStorage::Instance()->ServerData->Inventory->InventoryItems)
      if (entry->ItemTemplate && entry->ItemTemplate->CatalogItemType == game::CatalogItemType::Weapon &&
          entry->ItemTemplate->InventoryItemType != game::InventoryItemType::Throwable && !entry->IsEquipped) {
        weapon = entry;
        break;
      }
    ASSERT_TRUE(weapon) << "the starter pack holds a weapon that is not equipped";
    screen->EquipItem(*weapon);
    EXPECT_TRUE(weapon->IsEquipped);
    screen->Close();
    // The equip shows in the game at once but reaches the backend through the sender, so the
    // stored data is read only once nothing is waiting there.
    ASSERT_TRUE(eng.RunUntil([] { return !game::InventoryUpdateSender::Instance()->IsDirty(); }, 30));
    eng.RunFrames(2);
    EXPECT_FALSE(engine::FindObjectOfType<game::InventoryScreen>());

    const auto& client = game::BackendConnection::Client();
    const auto answer = service->Handle(client.TitleId(), "GetUserReadOnlyData", client.SessionTicket(), "{}");
    ASSERT_EQ(answer.status, 200) << answer.body;
    const auto data = nlohmann::json::parse(answer.body);
    const auto* value = &data;
    // Steps that are absent are skipped, so an answer with or without the outer "data" leads to
    // the same value. If EquippedItems is missing, the walk ends on an object and the is_string
    // check fails.
    for (const char* step : {"data", "Data", "EquippedItems", "Value"})
      if (value->contains(step)) value = &(*value)[step];
    ASSERT_TRUE(value->is_string()) << answer.body;
    // The stored value is JSON text inside the JSON answer, so it takes a second parse.
    const auto equipped = nlohmann::json::parse(value->get<std::string>());
    bool held = false;
    for (const auto& entry : equipped["EquippedWeapons"]["EquippedItemData"])
      held = held || (entry["FriendlyId"] == weapon->ItemTemplate->FriendlyID && entry["InstanceId"] == weapon->InstanceId);
    EXPECT_TRUE(held) << equipped.dump();
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
