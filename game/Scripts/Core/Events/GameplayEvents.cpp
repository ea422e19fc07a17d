#include "Scripts/Core/Events/GameplayEvents.h"

#include "engine/RunState.h"

namespace game {

namespace {

struct GameplayEventsState {
  engine::Event<> OnLoadedToMap;
  engine::Event<> OnFitnessMilestoneReach;
  engine::Event<GameScreen&> OnGameScreenClosed;
  engine::Event<Spaceship&> OnFightStart;
  engine::Event<const std::string&> OnInvasionStarted;
  engine::Event<InventoryScreen&> OnInventoryOpened;
  engine::Event<InventoryScreen&> OnInventoryClosed;
  engine::Event<InventoryItemInstance&, std::optional<int>, const GameplayEvents::EquipCallback&> OnItemEquipped;
  engine::Event<AlienBagScreen&> OnAlienBagOpened;
  engine::Event<AlienBagScreen&> OnAlienBagClosed;
  engine::Event<> OnHubRewardsObtained;
  engine::Event<bool> OnFightOver;
  engine::Event<int> OnAliensOffloaded;
};
GameplayEventsState& State() { return engine::RunState<GameplayEventsState>(); }
}  // namespace

engine::Event<>& GameplayEvents::OnLoadedToMap() { return State().OnLoadedToMap; }
engine::Event<>& GameplayEvents::OnFitnessMilestoneReach() { return State().OnFitnessMilestoneReach; }
engine::Event<GameScreen&>& GameplayEvents::OnGameScreenClosed() { return State().OnGameScreenClosed; }
engine::Event<Spaceship&>& GameplayEvents::OnFightStart() { return State().OnFightStart; }
engine::Event<const std::string&>& GameplayEvents::OnInvasionStarted() { return State().OnInvasionStarted; }
engine::Event<InventoryScreen&>& GameplayEvents::OnInventoryOpened() { return State().OnInventoryOpened; }
engine::Event<InventoryScreen&>& GameplayEvents::OnInventoryClosed() { return State().OnInventoryClosed; }
engine::Event<InventoryItemInstance&, std::optional<int>, const GameplayEvents::EquipCallback&>& GameplayEvents::OnItemEquipped() { return State().OnItemEquipped; }
engine::Event<AlienBagScreen&>& GameplayEvents::OnAlienBagOpened() { return State().OnAlienBagOpened; }
engine::Event<AlienBagScreen&>& GameplayEvents::OnAlienBagClosed() { return State().OnAlienBagClosed; }
engine::Event<>& GameplayEvents::OnHubRewardsObtained() { return State().OnHubRewardsObtained; }
engine::Event<bool>& GameplayEvents::OnFightOver() { return State().OnFightOver; }
engine::Event<int>& GameplayEvents::OnAliensOffloaded() { return State().OnAliensOffloaded; }

void GameplayEvents::OnLoadedToMapInvoke() { State().OnLoadedToMap.Invoke(); }
void GameplayEvents::OnFitnessMilestoneReachInvoke() { State().OnFitnessMilestoneReach.Invoke(); }
void GameplayEvents::OnGameScreenClosedInvoke(GameScreen& type) { State().OnGameScreenClosed.Invoke(type); }
void GameplayEvents::OnFightStartInvoke(Spaceship& spaceship) { State().OnFightStart.Invoke(spaceship); }
void GameplayEvents::OnInvasionStartedInvoke(const std::string& hubName) { State().OnInvasionStarted.Invoke(hubName); }
void GameplayEvents::OnInventoryOpenedInvoke(InventoryScreen& inventory) { State().OnInventoryOpened.Invoke(inventory); }
void GameplayEvents::OnInventoryClosedInvoke(InventoryScreen& inventoryScreen) { State().OnInventoryClosed.Invoke(inventoryScreen); }
void GameplayEvents::OnItemEquippedInvoke(InventoryItemInstance& inventoryItemInstance, std::optional<int> slotIndex, const GameplayEvents::EquipCallback& onSuccess) { State().OnItemEquipped.Invoke(inventoryItemInstance, slotIndex, onSuccess); }
void GameplayEvents::OnAlienBagOpenedInvoke(AlienBagScreen& alienBag) { State().OnAlienBagOpened.Invoke(alienBag); }
void GameplayEvents::OnAlienBagClosedInvoke(AlienBagScreen& alienBag) { State().OnAlienBagClosed.Invoke(alienBag); }
void GameplayEvents::OnHubRewardsObtainedInvoke() { State().OnHubRewardsObtained.Invoke(); }
void GameplayEvents::OnFightOverInvoke(bool won) { State().OnFightOver.Invoke(won); }
void GameplayEvents::OnAliensOffloadedInvoke(int count) { State().OnAliensOffloaded.Invoke(count); }

}  // namespace game
