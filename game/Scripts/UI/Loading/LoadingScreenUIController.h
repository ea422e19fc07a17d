#pragma once
// The loading scene's singleton: it shows the time-out text when the way to the map takes too long
// (LoadSceneManager::OnLoadingTimeoutShown).
#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Scriptables/StringStorage.h"
#include "ui/Text.h"

namespace game {

class LoadingScreenUIController : public MonoSingleton<LoadingScreenUIController> {
 public:
  engine::Ref<ui::Text> _statusTextField;
  StringStorage TimeoutTexts;

  void UpdateStatusToTimeout();

 protected:
  void Init() override {}
  void OnEnable() override;
};

}  // namespace game
