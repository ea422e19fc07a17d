#pragma once
// The boot scene's first act: go to the scene that the boot settings name (the menu by default).
#include "Scripts/Scriptables/BootSettings.h"
#include "engine/All.h"

namespace game {

class BootLoader : public engine::Component {
 public:
  BootSettings _phoneBootSettings;
  BootSettings _editorBootSettings;

  // The developer start: logs in with the developer account, then goes on as the editor settings say.
  void DebugLogin();

 protected:
  void Start() override;

 private:
  static void GoToFirstScene(const BootSettings& settings);
  void OnDebugDataInitialized();

  engine::Connections _debugDataInitialized;
};

}  // namespace game
