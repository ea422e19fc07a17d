/*
 * Wires the map page's one button to a spawn request that is refused outside the development
 * environment and otherwise passed to a spawner found in the loaded scenes, looked up again at the
 * press when none is held.
 */
#include "Scripts/UI/TestScene/TestMapBehaviourData.h"

#include "Scripts/UI/TestScene/ToolControls.h"

namespace game {

void TestMapBehaviourData::BuildControls(ToolControls& controls) {
  controls.Button("SpawnSpaceship", this, &TestMapBehaviourData::SpawnSpaceship);
}

void TestMapBehaviourData::Start() { _spaceshipSpawner = engine::FindObjectOfType<SpaceshipSpawner>(); }

void TestMapBehaviourData::SpawnSpaceship() {
  if (!Allowed()) return;
  // The map may have come back since the page started.
  if (!_spaceshipSpawner) _spaceshipSpawner = engine::FindObjectOfType<SpaceshipSpawner>();
  if (!_spaceshipSpawner) {
    engine::Log::Error("[TestMapBehaviourData] No spaceship spawner in the loaded scenes");
    ShowFailure("No spaceship spawner");
    return;
  }
  _spaceshipSpawner->DebugSpawnSpaceship();
}

}  // namespace game
