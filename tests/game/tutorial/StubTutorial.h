#pragma once
// A tutorial overlay of one tap-to-continue step, for tests that need a tutorial to be current.
#include <string>

#include "Scripts/Tutorial/TutorialActionClick.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/TutorialPlayer.h"
#include "ui/UiObject.h"

inline game::TutorialTemplate StubTutorial(game::TutorialID id, const std::string& name = "Tutorial") {
  return {id, {name, [id](engine::GameObject& root) {
                 ui::EnsureRectTransform(root);
                 auto player = root.AddComponent<game::TutorialPlayer>();
                 player->TutorialID = id;
                 player->DefaultAction = root.AddComponent<game::TutorialActionClick>();
                 player->TutorialSteps = {game::TutorialStep{}};
                 player->MainTexts.Strings = {"Tap to go on."};
               }}};
}
