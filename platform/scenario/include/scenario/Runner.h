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
  // "step 3 (press \"Canvas/Login/LoginButton\"): ..." once failed; empty before.
  const std::string& Failure() const;
  // Where a run that has not ended stands: "step 13 of 22 (wait until ...), waiting for 28.5 s"
  // (the game seconds the step has taken so far); empty once it has ended.
  std::string Underway() const;
  const std::string& Name() const;
  // Ends a run that has not ended, as failed at the step under way, for the reason given.
  void Abandon(const std::string& reason);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace scenario
