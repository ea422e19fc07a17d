#pragma once
// Shows something where the ground was tapped; MapTapSpawner shows the pooled tap marker.
#include "Scripts/Core/Pooling/Factory/MapTapFactory.h"
#include "Scripts/Map/PlayerInteraction.h"
#include "engine/All.h"

namespace game {

class SimpleObjectSpawner : public engine::Component {
 public:
  engine::Ref<PlayerInteraction> _interactionScript;  // designer-set

  virtual void OnGroundClicked(glm::vec3 point) = 0;

 protected:
  void OnEnable() override {
    if (_interactionScript)
      ListenWhileEnabled(_interactionScript->OnGroundClicked.Subscribe(this, &SimpleObjectSpawner::OnGroundClicked));
  }
};

class MapTapSpawner : public SimpleObjectSpawner {
 public:
  // Designer-set.
  engine::Ref<MapTapFactory> _factory;
  MapTapPoolType _tapType = MapTapPoolType::MapTap;

  void OnGroundClicked(glm::vec3 point) override {
    if (_factory) _factory->SpawnVFX(_tapType, point, glm::quat(1, 0, 0, 0));
  }
};

}  // namespace game
