#pragma once
// What most fights on the map begin with: the starter pack taken from the backend and its projectile
// gun equipped through the inventory screen, the change sent.
#include <gtest/gtest.h>

#include <memory>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/Screens/RewardScreens/RewardLabel.h"
#include "engine/All.h"

inline void TakeTheStarterPack(engine::Engine& eng) {
  bool granted = false;
  game::PlayFabManager::Instance()->ObtainSpecialReward("StarterPack", game::RewardLabel::StarterPack,
                                                        [&] { granted = true; }, [](const auto&) {});
  ASSERT_TRUE(eng.RunUntil([&] { return granted; }, 30)) << "the backend never granted the starter pack";
}

// Call with ASSERT_NO_FATAL_FAILURE.
inline void ArmWithTheStarterGun(engine::Engine& eng) {
  ASSERT_NO_FATAL_FAILURE(TakeTheStarterPack(eng));
  auto screen = game::InventoryScreen::ShowInventory();
  ASSERT_TRUE(screen);
  eng.RunFrames(2);
  std::shared_ptr<game::InventoryItemInstance> gun;
  for (const auto& entry : game::LocalDataStorage::Instance()->ServerData->Inventory->InventoryItems)
    if (entry->ItemTemplate && entry->ItemTemplate->InventoryItemType == game::InventoryItemType::Projectile) gun = entry;
  ASSERT_TRUE(gun) << "the starter pack holds a projectile gun";
  if (!gun->IsEquipped) screen->EquipItem(*gun);
  screen->Close();
  ASSERT_TRUE(eng.RunUntil([] { return !game::InventoryUpdateSender::Instance()->IsDirty(); }, 30));
}
