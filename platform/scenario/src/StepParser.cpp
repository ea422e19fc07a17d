/*
 * Turns the JSON of scenario steps into typed Step values, refusing faulty input before anything
 * plays. ParseSteps walks a list and hands each entry to ParseStep, which picks the reader for its
 * "do" kind through ReadAction; a repeat leads back into ParseSteps for its own list. Faults go
 * through a MemberReader that carries the step's place in the file, and the readers count on its
 * Fail not returning. Limits that need the whole list, such as what follows a skip or an
 * open-ended repeat, are checked once all its steps are read. Roles and widget paths are only
 * looked up when the step plays.
 */
#include "StepParser.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "MemberReader.h"
#include "PermissionAliases.h"
#include "engine/Transform.h"

namespace scenario::detail {

namespace {

// Shown when "do" is missing or unknown, so a kind added to ReadAction needs its name here for
// such messages to offer it.
constexpr const char* kKinds =
    "wait_scene, wait_log, wait_widget, press, type, choose, toggle, permission, assert, pause, tap, hold, swipe, "
    "drag, camera, turn_phone, tilt_phone, walk, end_if_missing, skip_unless, setup or repeat";

// More rounds than a run could ever play are a typing error.
constexpr double kMaxRounds = 1000000;

// The dereference relies on a required member never coming back empty. Without a "state" the wait
// is for a loaded scene, which need not be the active one.
WaitScene ReadWaitScene(const MemberReader& r) {
  return {*r.Text("scene", true),
          r.Choice<SceneState>("state", {{"loaded", SceneState::Loaded}, {"active", SceneState::Active}},
                               SceneState::Loaded)};
}

// The line is a template, so it may hold variables; TemplateOf hands it out, and TryStep matches
// the log against the text passed to it, not against this member.
WaitLog ReadWaitLog(const MemberReader& r) {
  return {*r.Template("line", true),
          r.Choice<LogMatch>("match", {{"exact", LogMatch::Exact}, {"contains", LogMatch::Contains}}, LogMatch::Exact)};
}

WaitWidget ReadWaitWidget(const MemberReader& r) {
  WaitWidget wait;
  wait.path = *r.Text("path", true);
  // Checked first because the branch below prefers "text": with both given, the "state" would be
  // dropped without a word.
  if (r.Has("state") && r.Has("text")) r.Fail("\"state\" and \"text\" cannot both be given");
  // It is the presence of "text" that makes this a text wait, not its content: an empty text that
  // was given still counts.
  if (const auto text = r.Template("text", false, true)) {
    wait.until = WidgetWait::Text;
    wait.text = *text;
  } else {
    // A wait with only a path waits for the widget to be active, which is stricter than "exists":
    // a widget in the tree but switched off does not end it.
    wait.until = r.Choice<WidgetWait>("state",
                                      {{"exists", WidgetWait::Exists},
                                       {"active", WidgetWait::Active},
                                       {"interactable", WidgetWait::Interactable},
                                       {"pressable", WidgetWait::Pressable},
                                       {"inactive", WidgetWait::Inactive}},
                                      WidgetWait::Active);
  }
  return wait;
}

CheckWidget ReadCheck(const MemberReader& r) {
  CheckWidget check;
  check.path = *r.Text("path", true);
  // The sum is 1 for a single member, 0 for none and 2 or 3 for several. An assert thus has no
  // default, unlike wait_widget, and the Active fallback further down does not stand in for a
  // forgotten "state".
  if (int(r.Has("state")) + int(r.Has("text")) + int(r.Has("sprite")) != 1)
    r.Fail("exactly one of \"state\", \"text\" and \"sprite\" is needed");
  // A sprite's name is plain text, not a template: TryCheck compares it as stored, while a "text"
  // check compares with the text handed to TryStep.
  if (const auto sprite = r.Text("sprite", false, true)) {
    check.check = WidgetCheck::Sprite;
    check.text = *sprite;
  } else if (const auto text = r.Template("text", false, true)) {
    check.check = WidgetCheck::Text;
    check.text = *text;
  } else {
    check.check = r.Choice<WidgetCheck>("state",
                                        {{"active", WidgetCheck::Active},
                                         {"inactive", WidgetCheck::Inactive},
                                         {"interactable", WidgetCheck::Interactable},
                                         {"not_interactable", WidgetCheck::NotInteractable},
                                         {"on", WidgetCheck::On},
                                         {"off", WidgetCheck::Off}},
                                        WidgetCheck::Active);
  }
  return check;
}

AnswerPermission ReadPermission(const MemberReader& r) {
  AnswerPermission answer;
  // The name is converted here because TryPermission looks the stored one up among the permissions
  // the app declares.
  answer.permission = AndroidPermissionName(*r.Text("permission", true));
  answer.queue = r.Flag("queue");
  // "wait" is stored as an empty answer, the same value as the fallback, so a missing "answer"
  // must be refused before Choice or it would read as "wait".
  if (!r.Has("answer")) r.Fail("answer", "is missing");
  answer.answer = r.Choice<device::ScriptedAnswer>("answer",
                                                   {{"granted", device::PermissionAnswer::Granted},
                                                    {"denied", device::PermissionAnswer::Denied},
                                                    {"denied_for_good", device::PermissionAnswer::DeniedDontAskAgain},
                                                    {"wait", std::nullopt}},
                                                   std::nullopt);
  // TryPermission dereferences the answer of a step that is not queued, so an empty one may only
  // pass together with "queue".
  if (!answer.answer && !answer.queue) r.Fail("answer", "\"wait\" is only for a queued answer (\"queue\": true)");
  // Queueing ends at its first try, done or failed, so there is nothing for a time-out to limit;
  // CanTimeOut says the same.
  if (answer.queue && r.Has("timeout")) r.Fail("timeout", "does not apply to a queued answer");
  return answer;
}

Tap ReadTap(const MemberReader& r) {
  // Equal means both or neither was given, and either is a fault.
  if (r.Has("at") == r.Has("target")) r.Fail("exactly one of \"at\" and \"target\" is needed");
  Tap tap;
  if (const auto at = r.Point("at")) {
    if (r.Has("name")) r.Fail("name", "goes with a \"target\", not with \"at\"");
    tap.at = glm::vec2(static_cast<float>(at->first), static_cast<float>(at->second));
  } else {
    tap.target = *r.Text("target", true);
    tap.name = r.Text("name", false).value_or("");
  }
  // TryTap looks at the interval only while repeating, so without "repeat_until" it would have no
  // effect.
  if (r.Has("every") && !r.Has("repeat_until")) r.Fail("every", "goes with \"repeat_until\"");
  tap.repeatUntil = r.Text("repeat_until", false).value_or("");
  // An absent "every" keeps the interval that Tap itself starts with.
  tap.every = r.Seconds("every", false).value_or(tap.every);
  if (r.Has("at_most") && !r.Has("repeat_until")) r.Fail("at_most", "goes with \"repeat_until\"");
  // With "at_most": 10 the step is done, not failed, at the first try from 10 s on with the finger
  // up, even if the widget has not shown. CanTimeOut therefore excludes such taps.
  if (r.Has("at_most") && r.Has("timeout")) r.Fail("at_most", "does not go with \"timeout\": the taps end after it");
  tap.atMost = r.Seconds("at_most", false);
  return tap;
}

// For the kinds that must have an "at". Whether the point lies on the screen is tested when the
// step plays, as the screen's size belongs to the run.
glm::vec2 ScreenPoint(const MemberReader& r) {
  const auto at = r.Point("at");
  if (!at) r.Fail("at", "is missing");
  return {static_cast<float>(at->first), static_cast<float>(at->second)};
}

Hold ReadHold(const MemberReader& r) {
  const auto seconds = r.Seconds("seconds", false);
  if (!seconds) r.Fail("seconds", "is missing");
  return {ScreenPoint(r), *seconds};
}

Swipe ReadSwipe(const MemberReader& r) {
  Swipe swipe;
  swipe.at = ScreenPoint(r);
  // Without this test a forgotten direction would quietly become the fallback, a swipe to the
  // right.
  if (!r.Has("direction")) r.Fail("direction", "is missing");
  swipe.direction = r.Choice<Swipe::Direction>("direction",
                                               {{"left", Swipe::Direction::Left},
                                                {"right", Swipe::Direction::Right},
                                                {"up", Swipe::Direction::Up},
                                                {"down", Swipe::Direction::Down}},
                                               Swipe::Direction::Right);
  // Shorter than the swipe threshold (50 points) would read as a tap.
  swipe.distance = static_cast<float>(
      r.Number("distance", 50.0, 2000.0, "a number of screen points from 50 to 2000").value_or(swipe.distance));
  return swipe;
}

Drag ReadDrag(const MemberReader& r) {
  Drag drag;
  const auto from = r.Point("from");
  if (!from) r.Fail("from", "is missing");
  const auto to = r.Point("to");
  if (!to) r.Fail("to", "is missing");
  drag.from = {static_cast<float>(from->first), static_cast<float>(from->second)};
  drag.to = {static_cast<float>(to->first), static_cast<float>(to->second)};
  // The time of the slide alone, counted after the hold: with "hold": 1 and "seconds": 2 the
  // finger is halfway at 2 s and at the end at 3 s. TryDrag divides by it, so a default of zero
  // would break the slide.
  drag.seconds = r.Seconds("seconds", false).value_or(drag.seconds);
  drag.hold = r.Seconds("hold", true).value_or(drag.hold);
  return drag;
}

// [x, y, z]: a position in metres, or a turn in degrees about x, y and z as the room files write it.
glm::vec3 Triple(const nlohmann::json& value, const MemberReader& r, const std::string& what) {
  // The type is tested first because get<double> throws the JSON library's own error on a string,
  // which would lack the step's place. The limit is exclusive: 999999 passes, 1000000 does not.
  const auto number = [](const nlohmann::json& v) { return v.is_number() && std::abs(v.get<double>()) < 1e6; };
  // The size is tested before the elements, since indexing a constant array past its end is
  // undefined.
  if (!value.is_array() || value.size() != 3 || !number(value[0]) || !number(value[1]) || !number(value[2]))
    r.Fail(what + " must be three numbers [x, y, z]");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

MoveCamera ReadCamera(const MemberReader& r) {
  // Each way has its own members and its own branch below, and TryStep later tells them apart by
  // which of the fields is set, so two at once would hide one.
  const int ways = (r.Has("sweep") ? 1 : 0) + (r.Has("target") ? 1 : 0) + (r.Has("step_aside") ? 1 : 0);
  if (ways != 1) r.Fail("exactly one of \"sweep\", \"target\" and \"step_aside\" is needed");
  MoveCamera move;
  if (r.Has("step_aside")) {
    // A step aside ends by its own seconds, so it takes no "timeout"; the other three are read
    // only for a target.
    if (r.Has("name") || r.Has("distance") || r.Has("follow") || r.Has("timeout"))
      r.Fail("\"name\", \"distance\", \"follow\" and \"timeout\" go with a \"target\", not with \"step_aside\"");
    // The sign gives the side: StepCameraAside moves along the camera's right, so -2 over 4
    // seconds stands half a metre to the left after the first second.
    move.stepAside = r.Number("step_aside", -20.0, 20.0, "a distance from -20 to 20 (metres)");
    const auto seconds = r.Seconds("seconds", true);
    if (!seconds) r.Fail("seconds", "is missing");
    move.seconds = *seconds;
    return move;
  }
  if (r.Has("target")) {
    if (r.Has("seconds")) r.Fail("seconds", "goes with a \"sweep\", not with a \"target\"");
    move.target = *r.Text("target", true);
    move.name = r.Text("name", false).value_or("");
    // Left unset when absent: AimCamera then turns the camera where it stands, and with a distance
    // also moves it to that far from the target, measured level.
    move.distance = r.Number("distance", 0.1, 100.0, "a distance from 0.1 to 100 (metres)");
    move.follow = r.Flag("follow");
    return move;
  }
  if (r.Has("name") || r.Has("distance") || r.Has("follow") || r.Has("timeout"))
    r.Fail("\"name\", \"distance\", \"follow\" and \"timeout\" go with a \"target\", not with a \"sweep\"");
  // The two branches above have returned, so the one way counted must be the sweep and the member
  // exists.
  const auto& sweep = r.Raw("sweep");
  if (!sweep.is_array() || sweep.empty()) r.Fail("sweep", "must be a list of camera poses, not empty");
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    const std::string what = "\"sweep\" pose " + std::to_string(i + 1);
    const auto& pose = sweep[i];
    // Both tests must come before pose["position"] is read: on a constant object, indexing a
    // missing key is undefined.
    if (!pose.is_object() || !pose.contains("position"))
      r.Fail(what + " must be an object with a \"position\" and may have a \"rotation\"");
    // AllowOnly was given the step's own members, so those inside a pose are checked here; a
    // misspelled "rotation" would otherwise be ignored.
    for (const auto& [key, value] : pose.items())
      if (key != "position" && key != "rotation") r.Fail(what + " has an unknown member \"" + key + "\"");
    ar::Pose read;
    read.position = Triple(pose["position"], r, what + "'s \"position\"");
    // The file gives degrees about each axis, the pose keeps a quaternion. Without a "rotation"
    // the pose keeps the one it starts with.
    if (pose.contains("rotation")) read.rotation = engine::Transform::FromEuler(Triple(pose["rotation"], r, what + "'s \"rotation\""));
    move.sweep.push_back(read);
  }
  // The time for the whole path, shared evenly between the poses: three poses over 4 seconds are
  // reached at 0, 2 and 4 s.
  const auto seconds = r.Seconds("seconds", true);
  if (!seconds) r.Fail("seconds", "is missing");
  move.seconds = *seconds;
  return move;
}

TiltPhone ReadTilt(const MemberReader& r) {
  TiltPhone tilt;
  if (!r.Has("direction")) r.Fail("direction", "is missing");
  using Lean = device::Sensors::Lean;
  tilt.lean = r.Choice<Lean>("direction",
                             {{"upright", Lean::Upright},
                              {"forward", Lean::Forward},
                              {"back", Lean::Back},
                              {"left", Lean::Left},
                              {"right", Lean::Right}},
                             Lean::Upright);
  // TryTilt sets the phone upright and is done at once, so a duration would mean nothing there.
  if (tilt.lean == Lean::Upright && r.Has("seconds"))
    r.Fail("seconds", "goes with a lean (\"forward\", \"back\", \"left\" or \"right\"), not with \"upright\"");
  tilt.seconds = r.Seconds("seconds", false).value_or(tilt.seconds);
  return tilt;
}

Walk ReadWalk(const MemberReader& r) {
  Walk walk;
  walk.track = *r.Text("track", true);
  // A path inside the content folder only: never absolute, never climbing out of it.
  const std::filesystem::path track(walk.track);
  // Compared part by part, so "tracks/a..b.gpx" passes and "tracks/../b.gpx" does not. Backslashes
  // are refused as well, since where they are no separator "..\b.gpx" would count as one part and
  // slip past this test.
  const bool climbs = std::any_of(track.begin(), track.end(), [](const auto& part) { return part == ".."; });
  if (track.is_absolute() || climbs || walk.track.find('\\') != std::string::npos)
    r.Fail("track", "must be a path inside the content folder (no leading \"/\", no \"..\")");
  // Stays unset when absent and is handed on like that by TryWalk, whereas a walk to a target
  // falls back on a speed of its own.
  walk.speed = r.Number("speed", 0.1, 50.0, "a speed from 0.1 to 50 (metres per second)");
  return walk;
}

WalkTo ReadWalkTo(const MemberReader& r) {
  WalkTo walk;
  walk.target = *r.Text("to", true);
  walk.name = r.Text("name", false).value_or("");
  // Read as optional so that its absence gets a message saying what the member is for. It names a
  // role, as "to" does, and the two may be the same.
  const auto until = r.Text("until", false);
  if (!until) r.Fail("until", "is missing: the role whose object is walked to until it can be tapped");
  walk.until = *until;
  walk.speed = r.Number("speed", 0.1, 50.0, "a speed from 0.1 to 50 (metres per second)").value_or(walk.speed);
  return walk;
}

Pause ReadPause(const MemberReader& r) {
  const auto seconds = r.Seconds("seconds", true);
  if (!seconds) r.Fail("seconds", "is missing");
  return {*seconds};
}

Repeat ReadRepeat(const nlohmann::json& json, const MemberReader& r, const std::string& where, StepsOf in) {
  // Refusing a repeat in these lists also keeps the recursion through ParseSteps one level deep.
  if (in == StepsOf::Answer) r.Fail("an answer plays to its end: it cannot hold a repeat");
  if (in == StepsOf::Repeat) r.Fail("a repeat cannot hold another repeat");
  Repeat repeat;
  if (const auto times = r.Number("times", 1, kMaxRounds, "a whole number of rounds from 1 to 1000000")) {
    // The range check lets 2.5 through, so fractions are refused here; 3.0 is accepted as 3. The
    // upper limit keeps the cast within int. Without "times" the field stays empty, which means an
    // open-ended repeat.
    if (*times != std::floor(*times)) r.Fail("times", "must be a whole number of rounds from 1 to 1000000");
    repeat.times = static_cast<int>(*times);
  }
  // The nested list sits in the repeat's own object, so the same JSON is passed on. For a repeat
  // at step 5, a fault in its second step starts with "step 5, step 2: ".
  repeat.steps = ParseSteps(json, where + ": ", where + ", ", StepsOf::Repeat);
  return repeat;
}

// Each kind takes its own members; "note" is a comment, for files that need one.
Action ReadAction(const std::string& kind, const nlohmann::json& json, const MemberReader& r, const std::string& where,
                  StepsOf in) {
  const std::string what = (kind == "assert" || kind == "end_if_missing" ? "an " : "a ") + kind + " step";
  // In each branch AllowOnly runs before the members are read, so a misspelled "scene" is reported
  // as the unknown member it is, not as a missing one. The list also decides whether the kind may
  // have a "timeout" or a "secret".
  if (kind == "wait_scene") {
    r.AllowOnly({"do", "note", "scene", "state", "timeout"}, what);
    return ReadWaitScene(r);
  }
  if (kind == "wait_log") {
    r.AllowOnly({"do", "note", "line", "match", "timeout", "secret"}, what);
    return ReadWaitLog(r);
  }
  if (kind == "wait_widget") {
    r.AllowOnly({"do", "note", "path", "state", "text", "timeout", "secret"}, what);
    return ReadWaitWidget(r);
  }
  if (kind == "press") {
    r.AllowOnly({"do", "note", "path", "optional", "timeout"}, what);
    Press press{*r.Text("path", true)};
    // With this set, a press that does not succeed counts as done, so TryStep does not wait for a
    // covered widget either.
    press.optional = r.Flag("optional");
    return press;
  }
  if (kind == "type") {
    r.AllowOnly({"do", "note", "path", "text", "secret", "timeout"}, what);
    // The path is taken as written; the text is a template, and what gets typed is the text handed
    // to TryStep.
    return TypeText{*r.Text("path", true), *r.Template("text", true, true)};
  }
  if (kind == "choose") {
    r.AllowOnly({"do", "note", "path", "option", "timeout"}, what);
    return ChooseOption{*r.Text("path", true), *r.Text("option", true, true)};
  }
  if (kind == "toggle") {
    r.AllowOnly({"do", "note", "path", "state", "timeout"}, what);
    // The fallback of the Choice below is "on", so a missing state has to be caught here.
    if (!r.Has("state")) r.Fail("state", "is missing");
    return SetToggle{*r.Text("path", true), r.Choice<bool>("state", {{"on", true}, {"off", false}}, true)};
  }
  if (kind == "permission") {
    r.AllowOnly({"do", "note", "permission", "answer", "queue", "timeout"}, what);
    return ReadPermission(r);
  }
  if (kind == "assert") {
    r.AllowOnly({"do", "note", "path", "state", "text", "sprite", "secret"}, what);
    return ReadCheck(r);
  }
  if (kind == "pause") {
    r.AllowOnly({"do", "note", "seconds"}, what);
    return ReadPause(r);
  }
  if (kind == "tap") {
    r.AllowOnly({"do", "note", "at", "target", "name", "repeat_until", "every", "at_most", "timeout"}, what);
    return ReadTap(r);
  }
  if (kind == "hold") {
    r.AllowOnly({"do", "note", "at", "seconds"}, what);
    return ReadHold(r);
  }
  if (kind == "swipe") {
    r.AllowOnly({"do", "note", "at", "direction", "distance"}, what);
    return ReadSwipe(r);
  }
  if (kind == "drag") {
    r.AllowOnly({"do", "note", "from", "to", "seconds", "hold"}, what);
    return ReadDrag(r);
  }
  if (kind == "camera") {
    r.AllowOnly({"do", "note", "sweep", "seconds", "target", "name", "distance", "follow", "step_aside", "timeout"},
                what);
    return ReadCamera(r);
  }
  if (kind == "turn_phone") {
    r.AllowOnly({"do", "note", "target", "name", "follow", "timeout"}, what);
    return TurnPhone{*r.Text("target", true), r.Text("name", false).value_or(""), r.Flag("follow")};
  }
  if (kind == "tilt_phone") {
    r.AllowOnly({"do", "note", "direction", "seconds"}, what);
    return ReadTilt(r);
  }
  if (kind == "setup") {
    r.AllowOnly({"do", "note", "name", "timeout"}, what);
    return RunSetup{*r.Text("name", true)};
  }
  if (kind == "play") {
    r.AllowOnly({"do", "note", "player", "timeout"}, what);
    return PlayAlong{*r.Text("player", true)};
  }
  if (kind == "end_if_missing") {
    r.AllowOnly({"do", "note", "path", "why"}, what);
    return EndIfMissing{*r.Text("path", true), *r.Text("why", true)};
  }
  if (kind == "skip_unless") {
    r.AllowOnly({"do", "note", "target", "name", "steps"}, what);
    // The 1 only fills the field until "steps" has been read and checked below.
    SkipUnless skip{*r.Text("target", true), r.Text("name", false).value_or(""), 1};
    if (!r.Has("steps")) r.Fail("steps", "is missing");
    const auto steps = r.Number("steps", 1, kMaxRounds, "a whole number of steps from 1 to 1000000");
    if (!steps || *steps != std::floor(*steps)) r.Fail("steps", "must be a whole number of steps from 1 to 1000000");
    skip.steps = static_cast<int>(*steps);
    return skip;
  }
  // Must stand before the plain walk, which would take this step too and refuse its "to".
  if (kind == "walk" && r.Has("to")) {
    r.AllowOnly({"do", "note", "to", "name", "until", "speed", "timeout"}, what + " to a target");
    return ReadWalkTo(r);
  }
  if (kind == "walk") {
    r.AllowOnly({"do", "note", "track", "speed"}, what);
    return ReadWalk(r);
  }
  if (kind == "repeat") {
    r.AllowOnly({"do", "note", "steps", "times"}, what);
    return ReadRepeat(json, r, where, in);
  }
  // Reached when no branch took the kind. Nothing is returned after it, so Fail has to throw.
  r.Fail("do", std::string("must be ") + kKinds + ", not \"" + kind + "\"");
}

}  // namespace

Step ParseStep(const nlohmann::json& json, int number, const std::string& prefix, StepsOf in) {
  const std::string where = prefix + "step " + std::to_string(number);
  const MemberReader r(json, where + ": ");
  // The reader is made first so that this fault names the step too, but no member is asked for
  // until the JSON is known to be an object.
  if (!json.is_object()) r.Fail("a step must be an object");
  if (!r.Has("do")) r.Fail("do", std::string("is missing (") + kKinds + ")");
  const auto kind = r.Text("do", true);
  Step step;
  // Comes before the common members: its AllowOnly has by then refused a "timeout" or "secret" on
  // kinds without them, so both can be read below for every kind.
  step.action = ReadAction(*kind, json, r, where, in);
  // Only the kinds that allow them can have these.
  step.timeout = r.Seconds("timeout", false);
  // When set, a text wait or check that does not match reports only that another text is shown,
  // not which.
  step.secret = r.Flag("secret");
  return step;
}

std::vector<Step> ParseSteps(const nlohmann::json& object, const std::string& prefix, const std::string& stepPrefix,
                             StepsOf in) {
  const MemberReader r(object, prefix);
  // On JSON that is not an object find gives end(), so that case is reported as missing steps.
  const auto steps = object.find("steps");
  if (steps == object.end()) r.Fail("steps", "is missing");
  if (!steps->is_array()) r.Fail("steps", "must be a list of steps");
  if (steps->empty()) r.Fail("steps", "is empty");
  std::vector<Step> read;
  int number = 0;
  for (const auto& step : *steps) read.push_back(ParseStep(step, ++number, stepPrefix, in));
  // In a list of five, a skip at step 4 has 5 - 3 - 1 = 1 step after it, so "steps": 2 is refused.
  // Skipping exactly to the end of the list is allowed. A new reader is made for the fault so that
  // it names the step, not the list.
  for (std::size_t i = 0; i < read.size(); ++i)
    if (const auto* skip = std::get_if<SkipUnless>(&read[i].action);
        skip && static_cast<std::size_t>(skip->steps) > read.size() - i - 1)
      MemberReader(object, stepPrefix + "step " + std::to_string(i + 1) + ": ")
          .Fail("steps", "holds " + std::to_string(skip->steps) + " steps, but " + std::to_string(read.size() - i - 1) +
                             " follow it");
  // Stops before the last step, the one place where an open-ended repeat may stand. Written as i +
  // 1 so that nothing is subtracted from an unsigned size.
  for (std::size_t i = 0; i + 1 < read.size(); ++i)
    if (const auto* repeat = std::get_if<Repeat>(&read[i].action); repeat && !repeat->times)
      MemberReader(object, stepPrefix + "step " + std::to_string(i + 1) + ": ")
          .Fail("a repeat without \"times\" plays until the run's time is up: it must be the last step");
  return read;
}

}  // namespace scenario::detail
