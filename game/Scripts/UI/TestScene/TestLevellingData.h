#pragma once
// The levelling test page: forgets the level and health last seen, so that their screens show again.
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "engine/All.h"

namespace game {

class TestLevellingData : public engine::Component {
 public:
  OrbitsnareSettings _settings;  // designer-set

  void DeleteLastValuesSeen();
};

}  // namespace game
