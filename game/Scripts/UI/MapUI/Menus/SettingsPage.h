#pragma once
// The in-game settings menu that the profile opens: log-out, the objects shown only in the
// development environment, and the developer test scene, which is refused outside it.
#include <vector>

#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "Scripts/UI/Menus/SimpleMenu.h"

namespace game {

class SettingsPage : public SimpleMenu {
 public:
  // Designer-set.
  OrbitsnareSettings _settings;
  std::vector<engine::Ref<engine::GameObject>> _toggleWithDev;

  void LogOut();
  // Loads the test scene beside the map, or unloads it when it is loaded.
  void LoadTestScene();

 protected:
  void Awake() override;

 private:
  bool InDevelopment() const { return _settings.CurrentEnvironment == OrbitsnareSettings::Environment::Development; }
};

}  // namespace game
