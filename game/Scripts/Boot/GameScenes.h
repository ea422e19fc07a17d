#pragma once
// Registers the game's eight scenes with the engine under their names.
namespace game {

void RegisterGameScenes();

}  // namespace game
