#pragma once
// The test tools' switch that keeps their changes away from the backend.
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "engine/All.h"

namespace game {

class TestDirectionPage : public engine::Component {
 public:
  OrbitsnareSettings _settings;  // designer-set

  void ChangeServerEnabled(bool enabled);
};

}  // namespace game
