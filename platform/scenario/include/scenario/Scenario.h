#pragma once
// A scripted session: the steps a player (or a test) takes, in order, each one waiting, acting or
// checking. Steps are numbered from 1 in every message, as a reader counts them in the file.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "ar/Pose.h"

#include "device/DeviceProfile.h"
#include "device/Sensors.h"

namespace scenario {

enum class SceneState { Loaded, Active };
enum class LogMatch { Exact, Contains };
// Pressable: as a press would find it (active, usable, taking the touch: uncovered); Inactive: not
// active in the hierarchy, or gone.
enum class WidgetWait { Exists, Active, Interactable, Pressable, Inactive, Text };
enum class WidgetCheck { Active, Inactive, Interactable, NotInteractable, On, Off, Text, Sprite };

struct WaitScene {
  std::string scene;
  SceneState state = SceneState::Loaded;
};

// Matches a line logged since the run began and after the line the previous log wait matched, so
// that two waits for the same line need two lines.
struct WaitLog {
  std::string line;
  LogMatch match = LogMatch::Exact;
};

struct WaitWidget {
  std::string path;
  WidgetWait until = WidgetWait::Active;
  std::string text;  // for WidgetWait::Text: the text shown, without rich-text tags
};

struct Press {
  std::string path;
  bool optional = false;  // a widget that cannot be pressed is passed over, not a failure
};

struct TypeText {
  std::string path;
  std::string text;  // replaces the field's text; empty clears it
};

// A drop-down opened by a tap and its option of that text chosen.
struct ChooseOption {
  std::string path;
  std::string option;
};

// A toggle tapped when it is not in that state already.
struct SetToggle {
  std::string path;
  bool on = true;
};

// Either answers the permission's dialog once one is open, or queues the answer for its next one.
struct AnswerPermission {
  std::string permission;  // the Android name
  device::ScriptedAnswer answer;  // none ("wait") only when queued: the next dialog stays open
  bool queue = false;
};

struct CheckWidget {
  std::string path;
  WidgetCheck check = WidgetCheck::Active;
  std::string text;  // for WidgetCheck::Text, and the sprite's name for WidgetCheck::Sprite
};

struct Pause {
  double seconds = 0.0;
};

// A finger's tap on the screen, not on a widget: at a screen point, or on a world object found by
// its role (scenario/Targets.h), waiting until there is one to tap.
struct Tap {
  std::optional<glm::vec2> at;  // screen points from the bottom left
  std::string target;                      // a role, when not at a point
  std::string name;                        // the role's argument (a hub's name), may be empty
  // Taps again and again, one every `every` game seconds, until the widget at this path is active
  // (an end page that tells the fight is over); empty: one tap.
  std::string repeatUntil;
  double every = 0.5;
  // With repeatUntil: the taps stop after this many game seconds and the next step follows, the
  // widget shown or not (a step after it may look); none: the step may time out.
  std::optional<double> atMost;
};

// A finger kept down at a screen point for a while, then lifted.
struct Hold {
  glm::vec2 at{0.0f};
  double seconds = 0.0;
};

// A finger that goes down at a point and slides one way, quick enough to count as a swipe.
struct Swipe {
  enum class Direction { Left, Right, Up, Down };
  glm::vec2 at{0.0f};
  Direction direction = Direction::Right;
  float distance = 300.0f;  // screen points
};

// A finger put down at a point, held there a while if asked, moved evenly to another point over
// some seconds (a move every frame), and lifted there: a drag, or a throw's flick.
struct Drag {
  glm::vec2 from{0.0f};
  glm::vec2 to{0.0f};
  double seconds = 0.3;  // of moving
  double hold = 0.0;     // held still at `from` before moving
};

// The AR simulator's camera, held where the step puts it until a later camera step moves it: along
// a path of poses over some seconds, or turned towards a world object found by its role.
struct MoveCamera {
  std::vector<ar::Pose> sweep;  // evenly spread over `seconds`, first to last; empty with a target
  double seconds = 0.0;
  std::string target;           // a role (scenario/Targets.h) whose world point the camera looks at
  std::string name;             // the role's argument
  std::optional<double> distance;  // with a target: also step to this many metres from it, on the level
  // With a target: keep looking at it (and keep the distance) in every frame after the step, until
  // another camera step or the run's end, so that a moving object stays in the middle of the view.
  bool follow = false;
  // Without a sweep or a target: the camera steps this many metres to its own right (to its left
  // when below 0), level, over `seconds`, looking the same way: out of a shot's way.
  std::optional<double> stepAside;
};

// The phone turned, as its gyroscope reads it, so that the scene's main camera (which a room
// without AR turns with the gyroscope) looks at a world object found by its role; done once the
// camera does.
struct TurnPhone {
  std::string target;  // a role (scenario/Targets.h) whose world point the camera is to look at
  std::string name;    // the role's argument
  // Keep turning towards it in every frame after the step, until another phone turn or the run's
  // end, so that a moving object stays in the middle of the view.
  bool follow = false;
};

// The phone held upright, or leaned one way for a while (as its accelerometer reads it) and then
// held upright again: a room without AR walks the player a step the way it is tilted.
struct TiltPhone {
  device::Sensors::Lean lean = device::Sensors::Lean::Upright;
  double seconds = 0.5;  // how long a lean lasts; upright is held until the next tilt
};

// The phone walks a GPX track of the content folder from now on.
struct Walk {
  std::string track;             // a path under the content folder, e.g. "Walks/old-town-east.gpx"
  std::optional<double> speed;   // metres per second; none: the track's own timestamps
};

// The phone walks in a straight line, at a walker's pace, to where a role's object is on the earth
// (scenario/Targets.h), until another role names an object that can be tapped (on the screen and
// under no widget), and stands still there; done when it still can be a moment later. A target
// that moves or gives way to another is walked to anew.
struct WalkTo {
  std::string target;  // the role walked to
  std::string name;    // its argument, may be empty
  std::string until;   // the role whose object is to be tappable
  double speed = 1.4;  // metres per second
};

// Ends the run there, as passed, when the widget at the path is not shown (inactive, or absent): the
// session cannot go on the way it was meant, for the reason it gives. Otherwise the next step.
struct EndIfMissing {
  std::string path;
  std::string why;
};

// Passes over the next `steps` steps when the role (scenario/Targets.h) names no object now: steps
// that are only for a state of the game, such as a heal for a wounded player. Otherwise the next step.
struct SkipUnless {
  std::string target;  // the role
  std::string name;    // its argument, may be empty
  int steps = 1;       // how many of the steps that follow it holds
};

// A set-up the game offers by name (scenario/Targets.h), waiting until it is done.
struct RunSetup {
  std::string name;
};

// A stretch of the session played by a player the game's host offers by name (scenario/Targets.h),
// frame after frame, through the same touches and presses as the steps, until it is done.
struct PlayAlong {
  std::string player;
};

struct Step;

// Steps played again and again, round after round, each round from its first step: `times` rounds,
// or, without a count, until the run's time is up (Runner::TimeUp). A repeat holds no other repeat
// and an answer holds none.
struct Repeat {
  std::vector<Step> steps;
  std::optional<int> times;
};

using Action = std::variant<WaitScene, WaitLog, WaitWidget, Press, TypeText, ChooseOption, SetToggle, AnswerPermission,
                            CheckWidget, Pause, Tap, Walk, WalkTo, EndIfMissing, SkipUnless, RunSetup, PlayAlong, Hold, Swipe, Drag,
                            MoveCamera, TurnPhone, TiltPhone, Repeat>;

struct Step {
  Action action;
  // Game seconds a wait may take; none takes the scenario's.
  std::optional<double> timeout;
  // The step's text is never written anywhere: not to the log, not in a failure.
  bool secret = false;
};

inline constexpr double kDefaultTimeout = 30.0;

// A screen that a run may or may not show, at a moment nobody can tell in advance (a log-in after a
// lost link, a permission page after a damaged store): while a step waits, the answer's steps are
// played whenever its widget could be pressed, and the waiting step then gets its whole time again.
struct Answer {
  std::string when;  // the widget's object path
  std::string sprite;  // when not empty: the widget's image must show this sprite too (a slot left empty)
  std::vector<Step> steps;
  // A screen that stays up after its answer is answered again after this many game seconds; without
  // it, only once the widget could not be pressed in between (the screen went and came back).
  std::optional<double> againAfter;
};

struct Scenario {
  std::string name;
  double timeout = kDefaultTimeout;
  std::vector<Step> steps;
  std::vector<Answer> answers;
};

}  // namespace scenario
