#pragma once
// Doing one step, as far as it can be done in this frame.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "LogWatch.h"
#include "scenario/Scenario.h"
#include "scenario/Targets.h"

namespace scenario::detail {

struct Progress {
  // Ends: the run ends there as passed, for the reason in why. Skips: done, and the steps a
  // SkipUnless holds are passed over.
  enum class State { Done, Waiting, Failed, Ends, Skips };
  static Progress Done() { return {State::Done, {}}; }
  static Progress Waiting(std::string why) { return {State::Waiting, std::move(why)}; }
  static Progress Failed(std::string why) { return {State::Failed, std::move(why)}; }

  State state;
  std::string why;  // what is still missing, or why the step failed; never a secret text
};

// What a step keeps between the frames it takes; fresh for every step.
struct StepState {
  bool fingerDown = false;  // a tap's finger is on the screen, to be lifted in this frame
  bool begun = false;       // a set-up was started
  int taps = 0;             // taps a repeated tap has made
  double lastTap = 0.0;     // the step's elapsed seconds at the last of them
  bool swiped = false;      // a swipe's finger has slid to its end
  std::optional<Place> walkingTo;  // where a walk to a target is headed
  std::optional<double> stoppedAt;  // the step's elapsed seconds when that walk stopped
  std::optional<ar::Pose> cameraFrom;  // where a camera's step aside began
  // A wait on what the objects' tree alone decides (a widget there, active or not; one to be
  // usable while it is missing or switched off), and what it still waited for: it is asked again
  // once the tree changed (engine::GameObject::TreeStamp).
  std::uint64_t waitedOnTree = 0;
  std::string treeWait;
};

// text: the step's text with its variables filled in; elapsed: game seconds since the step began;
// log: the watch, when the scenario waits for lines.
Progress TryStep(const Step& step, const std::string& text, double elapsed, LogWatch* log, StepState& state);

// Turns the camera (and steps it, with a distance) towards the target's object; also every frame
// while a camera step follows its target.
Progress AimCamera(const MoveCamera& move);
// Turns the phone's gyroscope so that the main camera looks at the target's object; done once it
// does. Also every frame while a phone turn follows its target.
Progress TurnPhoneTo(const TurnPhone& turn);

// The player does something: the game gets a frame to react before the next step.
bool IsAction(const Action& action);
// The step may wait, and so may time out.
bool CanTimeOut(const Action& action);
// The step's text that may hold variables, or null.
const std::string* TemplateOf(const Action& action);

}  // namespace scenario::detail
