/*
 * Asks the backend to reset the tutorials and reports only a failure, in the log and a pop-up.
 */
#include "Scripts/UI/MapUI/Menus/GameInfoWindow.h"

#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"

namespace game {

void GameInfoWindow::OnClick_ReplayTutorial() {
  PlayFabManager::Instance()->ResetTutorial(TutorialID::StarterPack, {}, [](const backend::BackendError& error) {
    engine::Log::Error("[GameInfoWindow] - " + error.ErrorMessage);
    // The answer comes later, when the screen manager may already be gone.
    if (ScreenManager::Exist())
      ScreenManager::Instance()->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, "Something went wrong.", true,
                                           POPUP_LIFETIME);
  });
}

}  // namespace game
