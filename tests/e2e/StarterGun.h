#pragma once
// What most fights on the map begin with: the starter pack taken from the backend and its projectile
// gun equipped through the inventory screen, the change sent.
#include <gtest/gtest.h>

#include <memory>

#include "Scripts/AR/ARSceneStartData.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "engine/All.h"

inline void TakeTheStarterPack(engine::Engine& eng) {
  bool granted = false;
  game::PlayFabManager::Instance()->ObtainSpecialReward("StarterPack", game::RewardLabel::StarterPack,
                                                        [&] { granted = true; }, [](const auto&) {});
  ASSERT_TRUE(eng.RunUntil([&] { return granted; }, 30)) << "the backend never granted the starter pack";
}

// The starter pack and the first-fight reward (the heat gun), which the backend gives only with the
// combat tutorial's fight: a fight is started on the backend as that tutorial's is, and left. `until`
// runs the game until its condition holds or the seconds are up. Call with ASSERT_NO_FATAL_FAILURE.
template <class Until>
void TakeTheFirstRewards(Until until) {
  auto* backend = game::PlayFabManager::Instance();
  int answered = 0;
  backend->ObtainSpecialReward("StarterPack", game::RewardLabel::StarterPack, [&] { ++answered; }, [](const auto&) {});
  backend->NotifyARSceneStart(game::ARSceneStartData(std::nullopt, game::EquippedItemTypes{}),
                              [&](const auto&) { ++answered; }, [](const auto&) {});
  ASSERT_TRUE(until([&] { return answered == 2; }, 30)) << "the starter pack or the scene start went unanswered";
  backend->NotifyARFightStart(100.0f, [&](const auto&) { ++answered; }, [](const auto&) {});
  ASSERT_TRUE(until([&] { return answered == 3; }, 30)) << "the fight start went unanswered";
  backend->ObtainSpecialReward("FirstFightReward", game::RewardLabel::TutorialFightReward, [&] { ++answered; },
                               [](const auto&) {});
  ASSERT_TRUE(until([&] { return answered == 4; }, 30)) << "the backend never granted the first-fight reward";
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
