#include "Scripts/UI/Loading/LoadingScreenUIController.h"

#include "Scripts/Manager/LoadSceneManager.h"

namespace game {

// The scene manager that loads this scene is there before it; none is made for it.
void LoadingScreenUIController::OnEnable() {
  if (LoadSceneManager::Exist())
    ListenWhileEnabled(LoadSceneManager::Instance()->OnLoadingTimeoutShown.Subscribe(
        this, &LoadingScreenUIController::UpdateStatusToTimeout));
}

void LoadingScreenUIController::UpdateStatusToTimeout() {
  const auto text = TimeoutTexts.GetString(0);
  if (!text) return;
  if (!_statusTextField) {
    engine::Log::Error("[LoadingScreenUIController] No status text to show the time-out in");
    return;
  }
  _statusTextField->SetText(*text);
}

}  // namespace game
