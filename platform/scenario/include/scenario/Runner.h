#pragma once
// Plays a scenario in the engine's frames: at the start of every frame (where touches come in) it
// takes the next steps, as far as they can go; each action (press, type, permission answer) gives
// the game the rest of its frame before the next step. A step that cannot be done, or a wait that
// times out, ends the run as failed, with a message that names the step.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "scenario/Scenario.h"
#include "scenario/Variables.h"

namespace scenario {

class Runner {
 public:
  // Starts at once: the first step is taken in the next frame. A text naming a variable that has
  // no value fails the run here, before any step is taken. The log names variables by meanings.
  Runner(engine::Engine& engine, Scenario scenario, const Variables& variables = {}, const Meanings& meanings = {});
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Every step done, or the run failed.
  bool Done() const;
  bool Failed() const;
  // "step 3 (press \"Canvas/Login/LoginButton\"): ..." once failed; empty before. A step of a repeat
  // names its round: "step 9, round 2, step 3 (tap ...): ...".
  const std::string& Failure() const;
  // Where a run that has not ended stands: "step 13 of 22 (wait until ...), waiting for 28.5 s"
  // (the game seconds the step has taken so far; in a repeat "step 9, round 2, step 3 of 20 (...)");
  // empty once it has ended.
  std::string Underway() const;
  const std::string& Name() const;
  // The run's time is up. A run in a repeat without a count that has played at least one whole round
  // of it has done what it was asked: it ends as passed, and Ending() says where the time cut it short.
  // True then; any other run is left as it stands, for its caller to end.
  bool TimeUp();
  // "the time was up during round 4 of step 9, after 3 whole rounds" (or "after round 3 of step 9",
  // between rounds) once TimeUp() ended the run, or the reason of an end_if_missing step that ended
  // it, with the step: "no weapon is left (step 9, round 4, step 5, answer 1 step 3)"; empty otherwise.
  const std::string& Ending() const;
  // Ends a run that has not ended, as failed at the step under way, for the reason given.
  void Abandon(const std::string& reason);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace scenario
