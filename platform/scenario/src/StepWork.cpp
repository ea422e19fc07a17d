#include "StepWork.h"

#include <algorithm>
#include <cmath>

#include "Overloaded.h"
#include "StepDescription.h"
#include "ar/Simulator.h"
#include <glm/gtc/quaternion.hpp>

#include "device/Device.h"
#include "device/GpxTrack.h"
#include "device/LocationService.h"
#include "device/Permissions.h"
#include "device/Sensors.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "input/Devices.h"
#include "scenario/Targets.h"
#include "ui/EventSystem.h"
#include "ui/UiDriver.h"

namespace scenario::detail {

namespace {

constexpr float kTurnedWithinDegrees = 1.0f;

using ui::UiDriver;

Progress TryScene(const WaitScene& wait) {
  if (wait.state == SceneState::Loaded) {
    const auto scene = engine::SceneManager::GetSceneByName(wait.scene);
    if (scene && scene->isLoaded()) return Progress::Done();
    return Progress::Waiting("no scene " + Quoted(wait.scene) + " is loaded");
  }
  const auto active = engine::SceneManager::GetActiveScene();
  if (!active) return Progress::Waiting("no scene is active");
  if (active->name() != wait.scene || !active->isLoaded())
    return Progress::Waiting("the active scene is " + Quoted(active->name()));
  return Progress::Done();
}

bool DecidedByTree(WidgetWait until) {
  return until == WidgetWait::Exists || until == WidgetWait::Active || until == WidgetWait::Inactive;
}

// Waits that need their widget shown: while it is missing or switched off, the tree alone decides
// them, and what they wait for is said from the tree alone too.
bool NeedsShown(WidgetWait until) { return until == WidgetWait::Interactable || until == WidgetWait::Pressable; }

bool Hidden(const std::string& path) {
  const auto shown = UiDriver::IsActive(path);
  return !shown.ok() || !shown.value();
}

Progress TryWidget(const WaitWidget& wait, const std::string& text, bool secret) {
  switch (wait.until) {
    case WidgetWait::Exists: {
      const auto found = UiDriver::Find(wait.path);
      return found.ok() ? Progress::Done() : Progress::Waiting(found.error());
    }
    case WidgetWait::Active: {
      const auto active = UiDriver::IsActive(wait.path);
      if (!active.ok()) return Progress::Waiting(active.error());
      return active.value() ? Progress::Done() : Progress::Waiting(Quoted(wait.path) + " is inactive");
    }
    case WidgetWait::Interactable: {
      // Active as well: a button to be pressed next.
      const auto active = UiDriver::IsActive(wait.path);
      if (!active.ok()) return Progress::Waiting(active.error());
      if (!active.value()) return Progress::Waiting(Quoted(wait.path) + " is inactive");
      const auto usable = UiDriver::IsInteractable(wait.path);
      if (!usable.ok()) return Progress::Waiting(usable.error());
      return usable.value() ? Progress::Done() : Progress::Waiting(Quoted(wait.path) + " is not interactable");
    }
    case WidgetWait::Pressable: {
      const ui::Outcome pressable = UiDriver::CanPress(wait.path);
      return pressable ? Progress::Done() : Progress::Waiting(pressable.message());
    }
    case WidgetWait::Inactive: {
      const auto active = UiDriver::IsActive(wait.path);
      if (!active.ok() || !active.value()) return Progress::Done();
      return Progress::Waiting(Quoted(wait.path) + " is still active");
    }
    case WidgetWait::Text: {
      const auto shown = UiDriver::ReadPlainText(wait.path);
      if (!shown.ok()) return Progress::Waiting(shown.error());
      if (shown.value() == text) return Progress::Done();
      return Progress::Waiting(Quoted(wait.path) + (secret ? " reads another text" : " reads " + Quoted(shown.value())));
    }
  }
  return Progress::Failed("unknown wait");
}

Progress TryPermission(const AnswerPermission& step) {
  if (step.queue) {
    if (!device::Permissions::QueueAnswer(step.permission, step.answer))
      return Progress::Failed("the app does not declare " + step.permission);
    return Progress::Done();
  }
  if (!device::Device::profile().permissions.contains(step.permission))
    return Progress::Failed("the app does not declare " + step.permission);
  if (!device::Permissions::IsDialogOpen(step.permission))
    return Progress::Waiting("no " + step.permission + " dialog is open");
  device::Permissions::Answer(step.permission, *step.answer);
  return Progress::Done();
}

// Holds when the reading is what was asked for; otherwise says what it is instead.
Progress Expect(const ui::Reading<bool>& reading, bool wanted, const char* yes, const char* no) {
  if (!reading.ok()) return Progress::Failed(reading.error());
  if (reading.value() == wanted) return Progress::Done();
  return Progress::Failed(std::string("it ") + (reading.value() ? yes : no));
}

Progress TryCheck(const CheckWidget& check, const std::string& text, bool secret) {
  const std::string& path = check.path;
  switch (check.check) {
    case WidgetCheck::Active:
    case WidgetCheck::Inactive:
      return Expect(UiDriver::IsActive(path), check.check == WidgetCheck::Active, "is active", "is inactive");
    case WidgetCheck::Interactable:
    case WidgetCheck::NotInteractable:
      return Expect(UiDriver::IsInteractable(path), check.check == WidgetCheck::Interactable, "is interactable",
                    "is not interactable");
    case WidgetCheck::On:
    case WidgetCheck::Off:
      return Expect(UiDriver::IsOn(path), check.check == WidgetCheck::On, "is on", "is off");
    case WidgetCheck::Text: {
      const auto shown = UiDriver::ReadPlainText(path);
      if (!shown.ok()) return Progress::Failed(shown.error());
      if (shown.value() == text) return Progress::Done();
      return Progress::Failed(secret ? "it reads another text" : "it reads " + Quoted(shown.value()));
    }
    case WidgetCheck::Sprite: {
      const auto shown = UiDriver::ReadSprite(path);
      if (!shown.ok()) return Progress::Failed(shown.error());
      if (shown.value() == check.text) return Progress::Done();
      return Progress::Failed("it shows the sprite " + Quoted(shown.value()));
    }
  }
  return Progress::Failed("unknown check");
}

constexpr int kTapFinger = 9;  // apart from the widget driver's pointer

std::string PointText(const glm::vec2& p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

// "Canvas/Screen/Go": the object's path as steps name it.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (auto parent = object.parent(); parent; parent = parent->parent()) path = parent->name() + "/" + path;
  return path;
}

std::string RoleList() {
  std::string roles;
  for (const auto& role : TargetRoles()) roles += (roles.empty() ? "" : ", ") + Quoted(role);
  return roles.empty() ? "none is known" : "known: " + roles;
}

bool OnScreen(const glm::vec2& p) {
  return p.x >= 0 && p.y >= 0 && p.x < engine::Screen::width() && p.y < engine::Screen::height();
}

// Done with the point where a finger would tap the role's object: on the screen and under no
// widget (a finger on a widget would work the widget, not the world behind it). What the role
// found goes to *seen, when asked for.
Progress TapPointOf(const std::string& role, const std::string& name, glm::vec2& point,
                    std::optional<TargetPoint>* seen = nullptr) {
  const TargetFinder* finder = FindTarget(role);
  if (!finder) return Progress::Failed("no world object has the role " + Quoted(role) + " (" + RoleList() + ")");
  const TargetPoint found = (*finder)(name);
  if (seen) *seen = found;
  if (!found.screen) return found.never ? Progress::Failed(found.missing) : Progress::Waiting(found.missing);
  point = *found.screen;
  if (!OnScreen(point)) return Progress::Waiting("the target at " + PointText(point) + " is off the screen");
  if (const auto widget = ui::EventSystem::Current().ObjectAt(point))
    return Progress::Waiting("the target at " + PointText(point) + " is under the widget " + Quoted(PathOf(*widget)));
  return Progress::Done();
}

// The finger goes down in one frame and comes up in the next, as a quick tap; a repeated tap taps
// again every so often until its widget shows.
Progress TryTap(const Tap& tap, double elapsed, StepState& state) {
  const bool repeats = !tap.repeatUntil.empty();
  if (state.fingerDown) {
    input::Devices::TouchUp(kTapFinger);
    state.fingerDown = false;
    if (!repeats) return Progress::Done();
    ++state.taps;
    return Progress::Waiting("tapped " + std::to_string(state.taps) + (state.taps == 1 ? " time" : " times"));
  }
  if (repeats) {
    const auto shown = UiDriver::IsActive(tap.repeatUntil);
    if (shown.ok() && shown.value()) return Progress::Done();
    if (tap.atMost && elapsed + 1e-9 >= *tap.atMost) return Progress::Done();
    // An answer played in between restarts the step's clock: then the next tap is due at once.
    if (state.taps > 0 && elapsed >= state.lastTap && elapsed + 1e-9 < state.lastTap + tap.every)
      return Progress::Waiting("tapped " + std::to_string(state.taps) + " times; " + Quoted(tap.repeatUntil) +
                               " is not shown yet");
    state.lastTap = elapsed;
  }
  glm::vec2 point;
  if (tap.at) {
    point = *tap.at;
    if (!OnScreen(point)) return Progress::Failed(PointText(point) + " is off the screen");
  } else if (const Progress found = TapPointOf(tap.target, tap.name, point); found.state != Progress::State::Done) {
    return found;
  }
  input::Devices::TouchDown(kTapFinger, point);
  state.fingerDown = true;
  return Progress::Waiting("the finger is down at " + PointText(point));
}

Progress TryHold(const Hold& hold, double elapsed, StepState& state) {
  if (!state.fingerDown) {
    if (!OnScreen(hold.at)) return Progress::Failed(PointText(hold.at) + " is off the screen");
    input::Devices::TouchDown(kTapFinger, hold.at);
    state.fingerDown = true;
  }
  if (elapsed + 1e-9 < hold.seconds) return Progress::Waiting("the finger is held down at " + PointText(hold.at));
  input::Devices::TouchUp(kTapFinger);
  state.fingerDown = false;
  return Progress::Done();
}

glm::vec2 SwipeEnd(const Swipe& swipe) {
  switch (swipe.direction) {
    case Swipe::Direction::Left: return swipe.at - glm::vec2(swipe.distance, 0.0f);
    case Swipe::Direction::Right: return swipe.at + glm::vec2(swipe.distance, 0.0f);
    case Swipe::Direction::Up: return swipe.at + glm::vec2(0.0f, swipe.distance);
    case Swipe::Direction::Down: return swipe.at - glm::vec2(0.0f, swipe.distance);
  }
  return swipe.at;
}

// Down in one frame, slid to the end in the next and lifted in the third: well within a tap's
// time, so the input reads it as a swipe.
Progress TrySwipe(const Swipe& swipe, StepState& state) {
  const glm::vec2 end = SwipeEnd(swipe);
  if (!state.fingerDown) {
    if (!OnScreen(swipe.at)) return Progress::Failed(PointText(swipe.at) + " is off the screen");
    if (!OnScreen(end)) return Progress::Failed("the swipe would end off the screen, at " + PointText(end));
    input::Devices::TouchDown(kTapFinger, swipe.at);
    state.fingerDown = true;
    return Progress::Waiting("the finger is down at " + PointText(swipe.at));
  }
  if (!state.swiped) {
    input::Devices::TouchMove(kTapFinger, end);
    state.swiped = true;
    return Progress::Waiting("the finger slides to " + PointText(end));
  }
  input::Devices::TouchUp(kTapFinger);
  state.fingerDown = false;
  return Progress::Done();
}

// Down at the start, held there for `hold`, then a move each frame along the line by the step's
// time, and up at the end once the finger got there.
Progress TryDrag(const Drag& drag, double elapsed, StepState& state) {
  if (!state.fingerDown) {
    if (!OnScreen(drag.from)) return Progress::Failed(PointText(drag.from) + " is off the screen");
    if (!OnScreen(drag.to)) return Progress::Failed("the drag would end off the screen, at " + PointText(drag.to));
    input::Devices::TouchDown(kTapFinger, drag.from);
    state.fingerDown = true;
    return Progress::Waiting("the finger is down at " + PointText(drag.from));
  }
  if (elapsed + 1e-9 < drag.hold) return Progress::Waiting("the finger is held down at " + PointText(drag.from));
  if (!state.swiped) {
    const double share = std::clamp((elapsed - drag.hold) / drag.seconds, 0.0, 1.0);
    const glm::vec2 at = drag.from + (drag.to - drag.from) * static_cast<float>(share);
    input::Devices::TouchMove(kTapFinger, at);
    state.swiped = share >= 1.0;
    return Progress::Waiting("the finger moves to " + PointText(at));
  }
  input::Devices::TouchUp(kTapFinger);
  state.fingerDown = false;
  return Progress::Done();
}

// A sweep places the camera on its path by the step's time and ends at the last pose.
// Level, along the camera's own right as it stood when the step began, its view kept.
Progress StepCameraAside(const MoveCamera& move, double elapsed, StepState& state) {
  if (!state.cameraFrom) state.cameraFrom = ar::Simulator::cameraPose();
  ar::Pose pose = *state.cameraFrom;
  glm::vec3 right = pose.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  right.y = 0.0f;
  right = glm::length(right) > 1e-4f ? glm::normalize(right) : glm::vec3(1.0f, 0.0f, 0.0f);
  const double share = move.seconds > 0.0 ? std::min(1.0, elapsed / move.seconds) : 1.0;
  pose.position += right * static_cast<float>(*move.stepAside * share);
  ar::Simulator::SetCameraPose(pose);
  return share >= 1.0 ? Progress::Done() : Progress::Waiting("the camera steps aside");
}

Progress SweepCamera(const MoveCamera& move, double elapsed) {
  ar::VirtualRoom path;
  const double step = move.sweep.size() > 1 ? move.seconds / static_cast<double>(move.sweep.size() - 1) : 0.0;
  for (std::size_t i = 0; i < move.sweep.size(); ++i) path.camera.push_back({step * static_cast<double>(i), move.sweep[i]});
  const bool over = elapsed + 1e-9 >= move.seconds;
  ar::Simulator::SetCameraPose(path.CameraAt(over ? move.seconds : elapsed));
  return over ? Progress::Done() : Progress::Waiting("the camera sweeps");
}

}  // namespace

Progress AimCamera(const MoveCamera& move) {
  const TargetFinder* finder = FindTarget(move.target);
  if (!finder) return Progress::Failed("no world object has the role " + Quoted(move.target) + " (" + RoleList() + ")");
  const TargetPoint found = (*finder)(move.name);
  if (!found.world) {
    if (found.never) return Progress::Failed(found.missing);
    return Progress::Waiting(found.missing.empty() ? "the role " + Quoted(move.target) + " has no place in the world"
                                                   : found.missing);
  }
  ar::Pose pose = ar::Simulator::cameraPose();
  if (move.distance) {
    glm::vec3 away = pose.position - *found.world;
    away.y = 0.0f;
    // Straight above it there is no way to step back along: step back along the world's -z.
    away = glm::length(away) > 1e-4f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, -1.0f);
    pose.position = glm::vec3(found.world->x, pose.position.y, found.world->z) + away * static_cast<float>(*move.distance);
  }
  const glm::vec3 look = *found.world - pose.position;
  if (glm::length(look) < 1e-4f) return Progress::Failed("the camera stands on the target and cannot look at it");
  pose.rotation = glm::quatLookAtLH(glm::normalize(look), glm::vec3(0.0f, 1.0f, 0.0f));
  ar::Simulator::SetCameraPose(pose);
  return Progress::Done();
}

Progress TurnPhoneTo(const TurnPhone& turn) {
  if (!device::Sensors::gyroSupported()) return Progress::Failed("the phone has no gyroscope to turn by");
  const TargetFinder* finder = FindTarget(turn.target);
  if (!finder) return Progress::Failed("no world object has the role " + Quoted(turn.target) + " (" + RoleList() + ")");
  const TargetPoint found = (*finder)(turn.name);
  if (!found.world) {
    if (found.never) return Progress::Failed(found.missing);
    return Progress::Waiting(found.missing.empty() ? "the role " + Quoted(turn.target) + " has no place in the world"
                                                   : found.missing);
  }
  const auto camera = engine::Camera::main();
  if (!camera) return Progress::Waiting("there is no main camera");
  const glm::vec3 look = *found.world - camera->transform().position();
  if (glm::length(look) < 1e-4f) return Progress::Failed("the camera stands on the target and cannot look at it");
  const glm::vec3 towards = glm::normalize(look);
  // Straight up or down the world's up cannot say where the top of the view is: ahead then.
  const glm::vec3 up = std::abs(towards.y) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  device::Sensors::SetAttitude(device::Sensors::AttitudeLookingWith(glm::quatLookAtLH(towards, up)));
  if (!device::Sensors::gyroEnabled()) return Progress::Waiting("the phone's gyroscope is off");
  // The game may smooth the gyroscope over a few readings: the view comes round in a few frames.
  const float off = glm::degrees(std::acos(std::clamp(glm::dot(camera->transform().forward(), towards), -1.0f, 1.0f)));
  if (off <= kTurnedWithinDegrees) return Progress::Done();
  return Progress::Waiting("the camera looks " + std::to_string(static_cast<int>(std::round(off))) +
                           " degrees away from " + Quoted(turn.target));
}

namespace {

// Leaned for its seconds, then upright again.
Progress TryTilt(const TiltPhone& tilt, double elapsed) {
  using Lean = device::Sensors::Lean;
  if (tilt.lean != Lean::Upright && elapsed + 1e-9 < tilt.seconds) {
    device::Sensors::SetAcceleration(device::Sensors::AccelerationLeaning(tilt.lean));
    return Progress::Waiting("the phone is leaning");
  }
  device::Sensors::SetAcceleration(device::Sensors::AccelerationLeaning(Lean::Upright));
  return Progress::Done();
}

Progress TryWalk(const Walk& walk) {
  const device::GpxResult loaded = device::LoadGpxFile(engine::Assets::Root() + "/" + walk.track);
  if (!loaded.track) return Progress::Failed(loaded.error);
  device::LocationService::Walk(*loaded.track, walk.speed, false);
  return Progress::Done();
}

device::TrackPoint PointAt(double latitude, double longitude) {
  device::TrackPoint point;
  point.latitude = latitude;
  point.longitude = longitude;
  return point;
}

// A straight walk of two points from the phone's last fix, which is where the game last saw it:
// the walker takes up from there (at most a second's walk back), and stopping there moves nothing.
void WalkStraight(const device::LocationFix& from, const Place& to, double speed) {
  device::GpxTrack line;
  line.points = {PointAt(from.latitude, from.longitude), PointAt(to.latitude, to.longitude)};
  device::LocationService::Walk(std::move(line), speed, false);
}

bool SamePlace(const Place& a, const Place& b) {
  constexpr double kWithinDegrees = 1e-5;  // about a metre
  return std::abs(a.latitude - b.latitude) < kWithinDegrees && std::abs(a.longitude - b.longitude) < kWithinDegrees;
}

// The game may ease its view after the last fix (an avatar gliding to it, the camera following):
// a walk that stopped looks again after a moment, and walks on when the target went out of reach.
constexpr double kSettleSeconds = 2.0;

Progress TryWalkTo(const WalkTo& walk, double elapsed, StepState& state) {
  const auto fix = device::LocationService::lastData();
  glm::vec2 point;
  std::optional<TargetPoint> seen;
  const Progress tappable = TapPointOf(walk.until, {}, point, &seen);
  if (tappable.state == Progress::State::Failed) return tappable;
  if (tappable.state == Progress::State::Done) {
    // Tappable before any walk: the walk under way (if any) goes on.
    if (!state.walkingTo) return Progress::Done();
    if (!state.stoppedAt) {
      if (fix) WalkStraight(*fix, Place{fix->latitude, fix->longitude}, walk.speed);
      state.stoppedAt = elapsed;
    }
    if (elapsed + 1e-9 >= *state.stoppedAt + kSettleSeconds) return Progress::Done();
    return Progress::Waiting("standing still a moment, with " + Quoted(walk.until) + " in sight");
  }
  const bool resumes = state.stoppedAt.has_value();
  state.stoppedAt.reset();
  const TargetFinder* finder = FindTarget(walk.target);
  if (!finder) return Progress::Failed("no world object has the role " + Quoted(walk.target) + " (" + RoleList() + ")");
  // Walking to the role it waits for, the walk has just asked it (nothing moved since).
  const bool asked = seen && walk.target == walk.until && walk.name.empty();
  const TargetPoint found = asked ? std::move(*seen) : (*finder)(walk.name);
  if (!found.place) {
    if (found.never) return Progress::Failed(found.missing);
    return Progress::Waiting(found.missing.empty() ? "the role " + Quoted(walk.target) + " has no place on the earth"
                                                   : found.missing);
  }
  if (!fix) return Progress::Waiting("the phone has no location fix yet");
  if (resumes || !state.walkingTo || !SamePlace(*state.walkingTo, *found.place)) {
    WalkStraight(*fix, *found.place, walk.speed);
    state.walkingTo = found.place;
  }
  return Progress::Waiting("walking to " + Quoted(walk.target) + ": " + tappable.why);
}

// A set-up or a player of the game's: called once a frame, the first time with first set.
Progress TryOffered(const Setup* offered, const std::string& what, const std::string& name,
                    const std::vector<std::string>& known, StepState& state) {
  if (!offered) {
    std::string names;
    for (const auto& each : known) names += (names.empty() ? "" : ", ") + Quoted(each);
    return Progress::Failed("the game offers no " + what + " " + Quoted(name) +
                            (names.empty() ? std::string(" (it offers none)") : " (it offers " + names + ")"));
  }
  const bool first = !state.begun;
  state.begun = true;
  const SetupProgress progress = (*offered)(first);
  switch (progress.state) {
    case SetupProgress::State::Done: return Progress::Done();
    case SetupProgress::State::Waiting: return Progress::Waiting(progress.why);
    case SetupProgress::State::Failed: return Progress::Failed(progress.why);
    case SetupProgress::State::Ends: return {Progress::State::Ends, progress.why};
  }
  return Progress::Failed("unknown set-up state");
}

// A role names an object when it gives any of a screen point, a world point or a place.
Progress TrySkipUnless(const SkipUnless& skip) {
  const TargetFinder* finder = FindTarget(skip.target);
  if (!finder) return Progress::Failed("no world object has the role " + Quoted(skip.target) + " (" + RoleList() + ")");
  const TargetPoint found = (*finder)(skip.name);
  if (found.never) return Progress::Failed(found.missing);
  if (found.screen || found.world || found.place) return Progress::Done();
  return {Progress::State::Skips, found.missing};
}

// A widget under something else now (a loading pop-up while an answer is on its way) is waited
// for, within the step's time-out: a player waits for the pop-up to go.
Progress FromOutcome(const ui::Outcome& outcome) {
  if (outcome) return Progress::Done();
  return outcome.covered() ? Progress::Waiting(outcome.message()) : Progress::Failed(outcome.message());
}

}  // namespace

Progress TryStep(const Step& step, const std::string& text, double elapsed, LogWatch* log, StepState& state) {
  return std::visit(
      Overloaded{
          [](const WaitScene& w) { return TryScene(w); },
          [&](const WaitLog& w) {
            return log && log->Take(text, w.match) ? Progress::Done() : Progress::Waiting("no such line was logged");
          },
          [&](const WaitWidget& w) {
            const bool byTree = DecidedByTree(w.until);
            if (!byTree && !NeedsShown(w.until)) return TryWidget(w, text, step.secret);
            const std::uint64_t tree = engine::GameObject::TreeStamp();
            if (state.waitedOnTree == tree) return Progress::Waiting(state.treeWait);
            Progress progress = TryWidget(w, text, step.secret);
            if (progress.state == Progress::State::Waiting && (byTree || Hidden(w.path))) {
              state.waitedOnTree = tree;
              state.treeWait = progress.why;
            }
            return progress;
          },
          [](const Press& p) {
            const ui::Outcome pressed = UiDriver::Press(p.path);
            return p.optional && !pressed ? Progress::Done() : FromOutcome(pressed);
          },
          [&](const TypeText& t) { return FromOutcome(UiDriver::Type(t.path, text)); },
          [](const ChooseOption& c) { return FromOutcome(UiDriver::Choose(c.path, c.option)); },
          [](const SetToggle& t) { return FromOutcome(UiDriver::SetToggle(t.path, t.on)); },
          [](const AnswerPermission& a) { return TryPermission(a); },
          [&](const CheckWidget& c) { return TryCheck(c, text, step.secret); },
          // A hair of slack: frame times add up to the pause only within rounding.
          [&](const Pause& p) { return elapsed + 1e-9 >= p.seconds ? Progress::Done() : Progress::Waiting({}); },
          [&](const Tap& t) { return TryTap(t, elapsed, state); },
          [&](const Hold& h) { return TryHold(h, elapsed, state); },
          [&](const Swipe& s) { return TrySwipe(s, state); },
          [&](const Drag& d) { return TryDrag(d, elapsed, state); },
          [&](const MoveCamera& m) {
            if (m.stepAside) return StepCameraAside(m, elapsed, state);
            return m.target.empty() ? SweepCamera(m, elapsed) : AimCamera(m);
          },
          [](const TurnPhone& t) { return TurnPhoneTo(t); },
          [&](const TiltPhone& t) { return TryTilt(t, elapsed); },
          [](const Walk& w) { return TryWalk(w); },
          [&](const WalkTo& w) { return TryWalkTo(w, elapsed, state); },
          [&](const RunSetup& r) { return TryOffered(FindSetup(r.name), "set-up", r.name, SetupNames(), state); },
          [&](const PlayAlong& p) { return TryOffered(FindPlayer(p.player), "player", p.player, PlayerNames(), state); },
          [](const SkipUnless& s) { return TrySkipUnless(s); },
          [](const EndIfMissing& e) {
            const auto active = UiDriver::IsActive(e.path);
            const bool shown = active.ok() && active.value();
            return shown ? Progress::Done() : Progress{Progress::State::Ends, e.why};
          },
          // The runner plays a repeat's steps itself, as steps of their own.
          [](const Repeat&) { return Progress::Failed("a repeat is not one step to try"); },
      },
      step.action);
}

bool IsAction(const Action& action) {
  return std::holds_alternative<Press>(action) || std::holds_alternative<TypeText>(action) ||
         std::holds_alternative<ChooseOption>(action) || std::holds_alternative<SetToggle>(action) ||
         std::holds_alternative<AnswerPermission>(action) || std::holds_alternative<Tap>(action) ||
         std::holds_alternative<Walk>(action) || std::holds_alternative<WalkTo>(action) ||
         std::holds_alternative<Hold>(action) || std::holds_alternative<Drag>(action) ||
         std::holds_alternative<Swipe>(action) || std::holds_alternative<MoveCamera>(action) ||
         std::holds_alternative<TurnPhone>(action) || std::holds_alternative<TiltPhone>(action) ||
         std::holds_alternative<PlayAlong>(action);
}

bool CanTimeOut(const Action& action) {
  if (const auto* permission = std::get_if<AnswerPermission>(&action)) return !permission->queue;
  if (const auto* tap = std::get_if<Tap>(&action)) return (!tap->at || !tap->repeatUntil.empty()) && !tap->atMost;
  if (const auto* camera = std::get_if<MoveCamera>(&action)) return !camera->target.empty();
  // The widget actions wait only while their widget is covered.
  if (std::holds_alternative<RunSetup>(action) || std::holds_alternative<PlayAlong>(action) ||
      std::holds_alternative<TurnPhone>(action) ||
      std::holds_alternative<WalkTo>(action) || std::holds_alternative<Press>(action) ||
      std::holds_alternative<TypeText>(action) || std::holds_alternative<ChooseOption>(action) ||
      std::holds_alternative<SetToggle>(action))
    return true;
  return std::holds_alternative<WaitScene>(action) || std::holds_alternative<WaitLog>(action) ||
         std::holds_alternative<WaitWidget>(action);
}

const std::string* TemplateOf(const Action& action) {
  return std::visit(Overloaded{
                        [](const WaitLog& w) -> const std::string* { return &w.line; },
                        [](const WaitWidget& w) -> const std::string* {
                          return w.until == WidgetWait::Text ? &w.text : nullptr;
                        },
                        [](const TypeText& t) -> const std::string* { return &t.text; },
                        [](const CheckWidget& c) -> const std::string* {
                          return c.check == WidgetCheck::Text ? &c.text : nullptr;
                        },
                        [](const auto&) -> const std::string* { return nullptr; },
                    },
                    action);
}

}  // namespace scenario::detail
