#pragma once
// The frames of a run: so many frames, so many game seconds as fast as frames go, or paced against
// the wall clock (for so long, or until stopped), each ending early once `ended` says so. Given a
// paced transport, each frame of game time first waits for the answers it is to take.
#include <functional>

#include "GameOptions.h"
#include "engine/AnswerPacer.h"
#include "engine/Engine.h"

namespace app {

void RunFrames(engine::Engine& eng, const GameOptions& options, const std::function<bool()>& ended,
               engine::AnswerPacer* paced = nullptr);

}  // namespace app
