#pragma once
// Moments of play.
#include "Scripts/Core/Events/EventPayloads.h"
#include "engine/Event.h"

namespace game {

struct GameplayEvents {
  using EquipCallback = std::function<void()>;

  static engine::Event<>& OnLoadedToMap();
  static engine::Event<>& OnFitnessMilestoneReach();
  static engine::Event<GameScreen&>& OnGameScreenClosed();
  static engine::Event<Spaceship&>& OnFightStart();
  static engine::Event<const std::string&>& OnInvasionStarted();
  static engine::Event<InventoryScreen&>& OnInventoryOpened();
  static engine::Event<InventoryScreen&>& OnInventoryClosed();
  static engine::Event<InventoryItemInstance&, std::optional<int>, const EquipCallback&>& OnItemEquipped();
  static engine::Event<AlienBagScreen&>& OnAlienBagOpened();
  static engine::Event<AlienBagScreen&>& OnAlienBagClosed();
  static engine::Event<>& OnHubRewardsObtained();
  // A fight came to its end: won (the alien killed or caught) or lost (the player killed or run away).
  static engine::Event<bool>& OnFightOver();
  // The backend took this many caught aliens into a hub's jail.
  static engine::Event<int>& OnAliensOffloaded();

  static void OnLoadedToMapInvoke();
  static void OnFitnessMilestoneReachInvoke();
  static void OnGameScreenClosedInvoke(GameScreen& type);
  static void OnFightStartInvoke(Spaceship& spaceship);
  static void OnInvasionStartedInvoke(const std::string& hubName);
  static void OnInventoryOpenedInvoke(InventoryScreen& inventory);
  static void OnInventoryClosedInvoke(InventoryScreen& inventoryScreen);
  static void OnItemEquippedInvoke(InventoryItemInstance& inventoryItemInstance, std::optional<int> slotIndex,
                                   const EquipCallback& onSuccess);
  static void OnAlienBagOpenedInvoke(AlienBagScreen& alienBag);
  static void OnAlienBagClosedInvoke(AlienBagScreen& alienBag);
  static void OnHubRewardsObtainedInvoke();
  static void OnFightOverInvoke(bool won);
  static void OnAliensOffloadedInvoke(int count);
};

}  // namespace game
