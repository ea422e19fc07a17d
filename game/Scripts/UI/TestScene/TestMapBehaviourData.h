#pragma once
// The map's test page: one spaceship spawn attempt around the player.
#include "Scripts/Map/SpaceshipSpawner.h"
#include "Scripts/UI/TestScene/TestScreen.h"

namespace game {

class TestMapBehaviourData : public TestScreen {
 public:
  engine::Ref<SpaceshipSpawner> _spaceshipSpawner;  // found in the scenes when the page starts

  void BuildControls(ToolControls& controls) override;

  void SpawnSpaceship();

 protected:
  void Start() override;
};

}  // namespace game
