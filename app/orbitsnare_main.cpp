// orbitsnare: boots the game headless on the engine stand-in and runs its frame loop: the options,
// the set-up, the frames, and the outcome.
#include <iostream>

#include "Autoplay.h"
#include "GameLoop.h"
#include "GameOptions.h"
#include "GameSetup.h"
#include "RunOutcome.h"
#include "StopSignals.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
  app::GameOptions options;
  if (const auto exitCode = app::ParseGameOptions(argc, argv, options)) return *exitCode;
  app::ApplyProcessSettings(options);

  engine::Engine eng(app::EngineConfigFor(options));
  app::GameSetup setup;
  if (const auto failed = app::SetUpRun(options, eng, setup)) {
    std::cerr << "orbitsnare: " << failed->message << "\n";
    return failed->code;
  }
  // The run ends when the time is up, on Ctrl-C, once its scenario is done (passed or failed), or
  // when the backend it plays on has been out of reach for a while.
  const auto ended = [&] {
    return eng.hasQuit() || app::StopSignal() || (setup.runner && setup.runner->Done()) ||
           (setup.reach && setup.reach->GivenUp(setup.runner ? setup.runner->Underway() : std::string{}));
  };

  game::RegisterGameScenes();
  using Scenes = game::SceneLoader::Scenes;
  eng.Boot(game::SceneLoader::SceneName(options.designView ? Scenes::DesignView : Scenes::BootScene));
  if (!options.designView) game::TutorialManager::Instance()->SetTutorialsEnabled(app::PlaysTutorials(setup.phone.profile));
  app::RunFrames(eng, options, ended, setup.paced.get());
  return app::FinishRun(eng, options, setup);
}
