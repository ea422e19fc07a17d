// Reading scenario files: every kind of step with its defaults, and a clear error naming the step
// and the member for each kind of fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/PermissionNames.h"
#include "scenario/ScenarioFile.h"

namespace {

using namespace scenario;

// Feeds JSON text to ParseScenario and files to LoadScenarioFile, then compares the steps that
// come back, or the whole error text, with what is expected. Nothing here plays a step: only
// reading, joining and wrapping scenarios are covered. Results are checked for a scenario before
// it is dereferenced, with the parser's error as the failure message. A step keeps its kind in a
// variant, so std::get throws and fails the test when a step was read as another kind. The tests
// on text share no state, while those on files share a temporary folder owned by their fixture.
TEST(ScenarioFileTest, ReadsEveryKindOfStepWithItsDefaults) {
  // The checks below address these steps by position, from 0 for the "Menu" wait to 13 for the
  // pause, so a step inserted in the middle shifts the checks after it. New steps are easiest to
  // add at the end. Neighbouring steps of one kind differ in a single member: the first leaves it
  // out to show the default, the next spells it out. The "note" members only have to be accepted,
  // at both levels.
  const auto parsed = ParseScenario(R"({
    "name": "first start", "note": "a new player", "timeout": 12.5,
    "steps": [
      {"do": "wait_scene", "scene": "Menu", "note": "the menu comes first"},
      {"do": "wait_scene", "scene": "Map", "state": "active", "timeout": 90},
      {"do": "wait_log", "line": "[Menu] Logged in"},
      {"do": "wait_log", "line": "Logged", "match": "contains"},
      {"do": "wait_widget", "path": "Canvas/A"},
      {"do": "wait_widget", "path": "Canvas/A", "state": "exists"},
      {"do": "wait_widget", "path": "Canvas/A", "text": ""},
      {"do": "press", "path": "Canvas/A/B"},
      {"do": "type", "path": "Canvas/A/C", "text": "${password}", "secret": true},
      {"do": "permission", "permission": "fine_location", "answer": "granted"},
      {"do": "permission", "permission": "android.permission.BODY_SENSORS", "answer": "wait", "queue": true},
      {"do": "assert", "path": "Canvas/A", "state": "not_interactable"},
      {"do": "assert", "path": "Canvas/A", "text": "Hello"},
      {"do": "pause", "seconds": 0}
    ]})");
  // ASSERT rather than EXPECT, because the next line dereferences the optional, which is undefined
  // when it is empty.
  ASSERT_TRUE(parsed.scenario) << parsed.error;
  const Scenario& s = *parsed.scenario;
  EXPECT_EQ(s.name, "first start");
  EXPECT_EQ(s.timeout, 12.5);
  // Stops the test on a wrong count, since the indexing below would otherwise run past the end of
  // the vector.
  ASSERT_EQ(s.steps.size(), 14u);
  EXPECT_EQ(std::get<WaitScene>(s.steps[0].action).state, SceneState::Loaded);
  // A step without a timeout of its own stays empty and is not filled with the scenario's 12.5 at
  // this point. That keeps "not given" apart from "given", which joining scenarios relies on
  // further down.
  EXPECT_FALSE(s.steps[0].timeout);
  EXPECT_EQ(std::get<WaitScene>(s.steps[1].action).state, SceneState::Active);
  EXPECT_EQ(s.steps[1].timeout, 90.0);
  // Leaving "match" out means Exact, and the looser Contains has to be asked for by name.
  EXPECT_EQ(std::get<WaitLog>(s.steps[2].action).match, LogMatch::Exact);
  EXPECT_EQ(std::get<WaitLog>(s.steps[3].action).match, LogMatch::Contains);
  // One field, until, holds what both "state" and "text" ask for: neither gives Active, "exists"
  // gives Exists, and a "text" gives Text. That is also why giving both members is refused in the
  // table of faults.
  EXPECT_EQ(std::get<WaitWidget>(s.steps[4].action).until, WidgetWait::Active);
  EXPECT_EQ(std::get<WaitWidget>(s.steps[5].action).until, WidgetWait::Exists);
  // The presence of the "text" member decides, not its content. A reader that tested for a
  // non-empty string would fall back to Active here. A "path" is treated differently: an empty one
  // is an error.
  EXPECT_EQ(std::get<WaitWidget>(s.steps[6].action).until, WidgetWait::Text) << "an empty text is a text";
  EXPECT_EQ(std::get<Press>(s.steps[7].action).path, "Canvas/A/B");
  // The parser checks only the form of a variable, refusing an unclosed "${" or a bad name, and
  // leaves the placeholder in the text. No variables are passed to ParseScenario, so a value could
  // not be put in here.
  EXPECT_EQ(std::get<TypeText>(s.steps[8].action).text, "${password}") << "filled in when played";
  EXPECT_TRUE(s.steps[8].secret);
  // The press step never mentions "secret", so this is the default. Writing the member on a press
  // step is an error, even with a valid value.
  EXPECT_FALSE(s.steps[7].secret);
  const auto& answer = std::get<AnswerPermission>(s.steps[9].action);
  // The scenario gave the short name "fine_location", and the step holds the constant from
  // device/PermissionNames.h. Step 10 spells out the full "android.permission." name and ends at a
  // constant in the same way, so code that uses the step sees one form.
  EXPECT_EQ(answer.permission, device::permission::kFineLocation);
  EXPECT_EQ(answer.answer, device::PermissionAnswer::Granted);
  EXPECT_FALSE(answer.queue);
  const auto& queued = std::get<AnswerPermission>(s.steps[10].action);
  EXPECT_EQ(queued.permission, device::permission::kBodySensors);
  // "wait" has no value of its own in PermissionAnswer: it is stored as an empty optional. It is
  // accepted only together with "queue": true, so an empty answer on a step that is not queued
  // cannot come from a parsed file.
  EXPECT_FALSE(queued.answer) << "the dialog stays open";
  EXPECT_TRUE(queued.queue);
  // As with the waits, "state" and "text" end up in one check field. Here there is no default: an
  // assert step with neither of them, nor a "sprite", is refused.
  EXPECT_EQ(std::get<CheckWidget>(s.steps[11].action).check, WidgetCheck::NotInteractable);
  EXPECT_EQ(std::get<CheckWidget>(s.steps[12].action).check, WidgetCheck::Text);
  // Zero is a valid pause, while a timeout of 0 is refused. The lower bound of "seconds" depends
  // on the kind of step: a hold, a drag or a lean needs more than 0.
  EXPECT_EQ(std::get<Pause>(s.steps[13].action).seconds, 0.0);

  // The second argument is the name to use when the text has none. The scenario above has its own
  // "name" and was parsed without a fallback.
  const auto bare = ParseScenario(R"({"steps": [{"do": "press", "path": "A"}]})", "fallback");
  ASSERT_TRUE(bare.scenario) << bare.error;
  EXPECT_EQ(bare.scenario->name, "fallback");
  // 30 seconds is the scenario's timeout when the file gives none.
  EXPECT_EQ(bare.scenario->timeout, 30.0);
}

// Runs a table of faulty texts through the parser and compares each complete message, so a change
// of wording in the parser has to be made here too. Steps and answers are counted from 1 in the
// messages, unlike the vector indexes in the other tests. A fault inside a repeat names both
// positions: a pause followed by a repeat whose second press lacks its path gives "step 2, step
// 2". Inside an answer the prefix is "answer 2: step 2:".
TEST(ScenarioFileTest, AMalformedScenarioSaysWhichStepAndMemberAreAtFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Steps wrapped into a scenario: {"steps": [ ... ]}.
  const auto steps = [](const std::string& list) { return R"({"steps": [)" + list + "]}"; };
  // The parser lists the step kinds in two messages, for a missing "do" and for an unknown one,
  // and three cases below build on this text. A new kind of step must be added here in the same
  // place and order as in the parser, or those three fail together.
  const std::string kinds =
      "wait_scene, wait_log, wait_widget, press, type, choose, toggle, permission, assert, pause, tap, hold, swipe, "
      "drag, camera, turn_phone, tilt_phone, walk, end_if_missing, skip_unless, setup or repeat";
  // The pairs own their strings because many are built on the spot by steps() or by joining kinds,
  // and pointers to those temporaries would dangle. Where a limit is tested, the value lies just
  // outside it or close by. The nesting case, for example, has the scenario, its list, the step
  // and eight more brackets, which makes 11 levels against a limit of 10. A skip_unless over 2
  // steps with 1 step after it shows the same for counts.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {steps(R"({"do": "choose", "path": "A"})"), "step 1: \"option\" is missing"},
      {steps(R"({"do": "toggle", "path": "A"})"), "step 1: \"state\" is missing"},
      {steps(R"({"do": "toggle", "path": "A", "state": "up"})"), "step 1: \"state\" must be \"on\" or \"off\""},
      {R"({"steps": [{"do": "press", "path": [[[[[[[["deep"]]]]]]]]}]})", "not valid JSON: nesting deeper than 10"},
      {"[]", "a scenario must be an object with \"steps\""},
      {"{}", "\"steps\" is missing"},
      {R"({"steps": {}})", "\"steps\" must be a list of steps"},
      {R"({"steps": []})", "\"steps\" is empty"},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "timout": 3})", "\"timout\" is no member of a scenario"},
      {R"({"name": 3, "steps": [{"do": "pause", "seconds": 1}]})", "\"name\" must be a non-empty text"},
      {R"({"timeout": 0, "steps": [{"do": "pause", "seconds": 1}]})", "\"timeout\" must be a number of seconds above 0"},
      {R"({"timeout": "30", "steps": [{"do": "pause", "seconds": 1}]})",
       "\"timeout\" must be a number of seconds above 0"},
      {steps("1"), "step 1: a step must be an object"},
      {steps("{}"), "step 1: \"do\" is missing (" + kinds + ")"},
      {steps(R"({"do": 3})"), "step 1: \"do\" must be a non-empty text"},
      {steps(R"({"do": "jump"})"), "step 1: \"do\" must be " + kinds + ", not \"jump\""},
      {steps(R"({"do": "press", "path": "A"}, {"do": "press"})"), "step 2: \"path\" is missing"},
      {steps(R"({"do": "press", "path": ""})"), "step 1: \"path\" must be a non-empty text"},
      {steps(R"({"do": "pause", "seconds": 1, "timeout": 3})"), "step 1: \"timeout\" is no member of a pause step"},
      {steps(R"({"do": "press", "path": "A", "secret": true})"), "step 1: \"secret\" is no member of a press step"},
      {steps(R"({"do": "wait_scene"})"), "step 1: \"scene\" is missing"},
      {steps(R"({"do": "wait_scene", "scene": "Map", "state": "open"})"),
       "step 1: \"state\" must be \"loaded\" or \"active\""},
      {steps(R"({"do": "wait_log", "line": "x", "match": "regex"})"),
       "step 1: \"match\" must be \"exact\" or \"contains\""},
      {steps(R"({"do": "wait_log", "line": "${email"})"), "step 1: \"line\" has an unclosed \"${\""},
      {steps(R"({"do": "wait_widget", "path": "A", "state": "active", "text": "x"})"),
       "step 1: \"state\" and \"text\" cannot both be given"},
      {steps(R"({"do": "wait_widget", "path": "A", "state": "on"})"),
       "step 1: \"state\" must be \"exists\", \"active\", \"interactable\", \"pressable\" or \"inactive\""},
      {steps(R"({"do": "wait_widget", "path": "A", "timeout": -1})"),
       "step 1: \"timeout\" must be a number of seconds above 0"},
      {steps(R"({"do": "type", "path": "A"})"), "step 1: \"text\" is missing"},
      {steps(R"({"do": "type", "path": "A", "text": 5})"), "step 1: \"text\" must be a text"},
      {steps(R"({"do": "type", "path": "A", "text": "${bad name}"})"),
       "step 1: \"text\" has a variable name other than letters, digits and \"_\" in \"${bad name}\""},
      {steps(R"({"do": "type", "path": "A", "text": "x", "secret": "yes"})"),
       "step 1: \"secret\" must be true or false"},
      {steps(R"({"do": "permission", "permission": "fine_location"})"), "step 1: \"answer\" is missing"},
      {steps(R"({"do": "permission", "answer": "granted"})"), "step 1: \"permission\" is missing"},
      {steps(R"({"do": "permission", "permission": "fine_location", "answer": "maybe"})"),
       "step 1: \"answer\" must be \"granted\", \"denied\", \"denied_for_good\" or \"wait\""},
      {steps(R"({"do": "permission", "permission": "fine_location", "answer": "wait"})"),
       "step 1: \"answer\" \"wait\" is only for a queued answer (\"queue\": true)"},
      {steps(R"({"do": "permission", "permission": "fine_location", "answer": "denied", "queue": true, "timeout": 1})"),
       "step 1: \"timeout\" does not apply to a queued answer"},
      {steps(R"({"do": "assert", "path": "A"})"), "step 1: exactly one of \"state\", \"text\" and \"sprite\" is needed"},
      {steps(R"({"do": "assert", "path": "A", "text": "x", "sprite": "y"})"),
       "step 1: exactly one of \"state\", \"text\" and \"sprite\" is needed"},
      {steps(R"({"do": "tap"})"), "step 1: exactly one of \"at\" and \"target\" is needed"},
      {steps(R"({"do": "tap", "at": [1, 2], "target": "hub"})"), "step 1: exactly one of \"at\" and \"target\" is needed"},
      {steps(R"({"do": "tap", "at": [1]})"), "step 1: \"at\" must be a screen point [x, y] of two numbers, 0 or more"},
      {steps(R"({"do": "tap", "at": [-1, 5]})"), "step 1: \"at\" must be a screen point [x, y] of two numbers, 0 or more"},
      {steps(R"({"do": "tap", "at": [1, 2], "name": "x"})"), "step 1: \"name\" goes with a \"target\", not with \"at\""},
      {steps(R"({"do": "tap", "target": ""})"), "step 1: \"target\" must be a non-empty text"},
      {steps(R"({"do": "tap", "at": [1, 2], "every": 1})"), "step 1: \"every\" goes with \"repeat_until\""},
      {steps(R"({"do": "tap", "at": [1, 2], "repeat_until": "A", "every": 0})"),
       "step 1: \"every\" must be a number of seconds above 0"},
      {steps(R"({"do": "hold", "seconds": 1})"), "step 1: \"at\" is missing"},
      {steps(R"({"do": "hold", "at": [1, 2]})"), "step 1: \"seconds\" is missing"},
      {steps(R"({"do": "hold", "at": [1, 2], "seconds": 0})"), "step 1: \"seconds\" must be a number of seconds above 0"},
      {steps(R"({"do": "swipe", "at": [1, 2]})"), "step 1: \"direction\" is missing"},
      {steps(R"({"do": "swipe", "at": [1, 2], "direction": "east"})"),
       "step 1: \"direction\" must be \"left\", \"right\", \"up\" or \"down\""},
      {steps(R"({"do": "swipe", "at": [1, 2], "direction": "left", "distance": 10})"),
       "step 1: \"distance\" must be a number of screen points from 50 to 2000"},
      {steps(R"({"do": "drag", "to": [1, 2]})"), "step 1: \"from\" is missing"},
      {steps(R"({"do": "drag", "from": [1, 2], "to": [3, 4], "seconds": 0})"),
       "step 1: \"seconds\" must be a number of seconds above 0"},
      {steps(R"({"do": "drag", "from": [1, 2], "to": [3, 4], "at": [5, 6]})"), "step 1: \"at\" is no member of a drag step"},
      {steps(R"({"do": "camera"})"), "step 1: exactly one of \"sweep\", \"target\" and \"step_aside\" is needed"},
      {steps(R"({"do": "camera", "sweep": [], "seconds": 2})"), "step 1: \"sweep\" must be a list of camera poses, not empty"},
      {steps(R"({"do": "camera", "sweep": [{"position": [0, 1]}], "seconds": 2})"),
       "step 1: \"sweep\" pose 1's \"position\" must be three numbers [x, y, z]"},
      {steps(R"({"do": "camera", "sweep": [{"position": [0, 1, 0]}, {"rotation": [0, 1, 0]}], "seconds": 2})"),
       "step 1: \"sweep\" pose 2 must be an object with a \"position\" and may have a \"rotation\""},
      {steps(R"({"do": "camera", "sweep": [{"position": [0, 1, 0], "turn": [0, 1, 0]}], "seconds": 2})"),
       "step 1: \"sweep\" pose 1 has an unknown member \"turn\""},
      {steps(R"({"do": "camera", "sweep": [{"position": [0, 1, 0]}]})"), "step 1: \"seconds\" is missing"},
      {steps(R"({"do": "camera", "sweep": [{"position": [0, 1, 0]}], "seconds": 2, "timeout": 3})"),
       "step 1: \"name\", \"distance\", \"follow\" and \"timeout\" go with a \"target\", not with a \"sweep\""},
      {steps(R"({"do": "camera", "target": "alien", "seconds": 2})"),
       "step 1: \"seconds\" goes with a \"sweep\", not with a \"target\""},
      {steps(R"({"do": "camera", "target": "alien", "distance": 0})"),
       "step 1: \"distance\" must be a distance from 0.1 to 100 (metres)"},
      {steps(R"({"do": "camera", "step_aside": 1, "target": "alien"})"),
       "step 1: exactly one of \"sweep\", \"target\" and \"step_aside\" is needed"},
      {steps(R"({"do": "camera", "step_aside": 25, "seconds": 1})"),
       "step 1: \"step_aside\" must be a distance from -20 to 20 (metres)"},
      {steps(R"({"do": "camera", "step_aside": 1})"), "step 1: \"seconds\" is missing"},
      {steps(R"({"do": "turn_phone"})"), "step 1: \"target\" is missing"},
      {steps(R"({"do": "turn_phone", "target": "alien", "distance": 2})"),
       "step 1: \"distance\" is no member of a turn_phone step"},
      {steps(R"({"do": "tilt_phone"})"), "step 1: \"direction\" is missing"},
      {steps(R"({"do": "tilt_phone", "direction": "up"})"),
       "step 1: \"direction\" must be \"upright\", \"forward\", \"back\", \"left\" or \"right\""},
      {steps(R"({"do": "tilt_phone", "direction": "upright", "seconds": 1})"),
       "step 1: \"seconds\" goes with a lean (\"forward\", \"back\", \"left\" or \"right\"), not with \"upright\""},
      {steps(R"({"do": "tilt_phone", "direction": "left", "seconds": 0})"),
       "step 1: \"seconds\" must be a number of seconds above 0"},
      {steps(R"({"do": "tilt_phone", "direction": "left", "timeout": 2})"),
       "step 1: \"timeout\" is no member of a tilt_phone step"},
      {steps(R"({"do": "walk"})"), "step 1: \"track\" is missing"},
      {steps(R"({"do": "walk", "track": "/etc/walk.gpx"})"),
       "step 1: \"track\" must be a path inside the content folder (no leading \"/\", no \"..\")"},
      {steps(R"({"do": "walk", "track": "Walks/../../secret.gpx"})"),
       "step 1: \"track\" must be a path inside the content folder (no leading \"/\", no \"..\")"},
      {steps(R"({"do": "walk", "track": "Walks/a.gpx", "speed": 0})"),
       "step 1: \"speed\" must be a speed from 0.1 to 50 (metres per second)"},
      {steps(R"({"do": "walk", "track": "Walks/a.gpx", "timeout": 3})"), "step 1: \"timeout\" is no member of a walk step"},
      {steps(R"({"do": "walk", "to": "ship", "track": "Walks/a.gpx", "until": "ship"})"),
       "step 1: \"track\" is no member of a walk step to a target"},
      {steps(R"({"do": "walk", "to": "ship"})"),
       "step 1: \"until\" is missing: the role whose object is walked to until it can be tapped"},
      {steps(R"({"do": "walk", "to": "ship", "until": "ship", "speed": 80})"),
       "step 1: \"speed\" must be a speed from 0.1 to 50 (metres per second)"},
      {steps(R"({"do": "end_if_missing", "path": "A"})"), "step 1: \"why\" is missing"},
      {steps(R"({"do": "skip_unless", "target": "hub"}, {"do": "pause", "seconds": 1})"), "step 1: \"steps\" is missing"},
      {steps(R"({"do": "skip_unless", "target": "hub", "steps": 1.5}, {"do": "pause", "seconds": 1}, {"do": "pause", "seconds": 1})"),
       "step 1: \"steps\" must be a whole number of steps from 1 to 1000000"},
      {steps(R"({"do": "pause", "seconds": 1}, {"do": "skip_unless", "target": "hub", "steps": 2}, {"do": "pause", "seconds": 1})"),
       "step 2: \"steps\" holds 2 steps, but 1 follow it"},
      {steps(R"({"do": "skip_unless", "steps": 1}, {"do": "pause", "seconds": 1})"), "step 1: \"target\" is missing"},
      {steps(R"({"do": "tap", "at": [1, 2], "at_most": 3})"), "step 1: \"at_most\" goes with \"repeat_until\""},
      {steps(R"({"do": "tap", "at": [1, 2], "repeat_until": "A", "at_most": 3, "timeout": 4})"),
       "step 1: \"at_most\" does not go with \"timeout\": the taps end after it"},
      {steps(R"({"do": "end_if_missing", "path": "A", "why": "x", "timeout": 2})"),
       "step 1: \"timeout\" is no member of an end_if_missing step"},
      {steps(R"({"do": "setup"})"), "step 1: \"name\" is missing"},
      {steps(R"({"do": "assert", "path": "A", "state": "visible"})"),
       "step 1: \"state\" must be \"active\", \"inactive\", \"interactable\", \"not_interactable\", \"on\" or \"off\""},
      {steps(R"({"do": "assert", "path": "A", "state": "active", "timeout": 2})"),
       "step 1: \"timeout\" is no member of an assert step"},
      {steps(R"({"do": "pause"})"), "step 1: \"seconds\" is missing"},
      {steps(R"({"do": "pause", "seconds": -1})"), "step 1: \"seconds\" must be a number of seconds, 0 or more"},
      // Repeats: a list of steps of their own, numbered under the repeat's; one level only.
      {steps(R"({"do": "repeat"})"), "step 1: \"steps\" is missing"},
      {steps(R"({"do": "repeat", "steps": {}})"), "step 1: \"steps\" must be a list of steps"},
      {steps(R"({"do": "repeat", "steps": []})"), "step 1: \"steps\" is empty"},
      {steps(R"({"do": "repeat", "steps": [{"do": "press", "path": "A"}], "timeout": 3})"),
       "step 1: \"timeout\" is no member of a repeat step"},
      {steps(R"({"do": "repeat", "steps": [{"do": "press", "path": "A"}], "until": "time"})"),
       "step 1: \"until\" is no member of a repeat step"},
      {steps(R"({"do": "repeat", "steps": [{"do": "press", "path": "A"}], "times": 0})"),
       "step 1: \"times\" must be a whole number of rounds from 1 to 1000000"},
      {steps(R"({"do": "repeat", "steps": [{"do": "press", "path": "A"}], "times": 2.5})"),
       "step 1: \"times\" must be a whole number of rounds from 1 to 1000000"},
      {steps(R"({"do": "repeat", "steps": [{"do": "press", "path": "A"}], "times": "3"})"),
       "step 1: \"times\" must be a whole number of rounds from 1 to 1000000"},
      {steps(R"({"do": "pause", "seconds": 1}, {"do": "repeat", "steps": [{"do": "press", "path": "A"}, {"do": "press"}]})"),
       "step 2, step 2: \"path\" is missing"},
      {steps(R"({"do": "repeat", "steps": [{"do": "repeat", "times": 2, "steps": [{"do": "press", "path": "A"}]}]})"),
       "step 1, step 1: a repeat cannot hold another repeat"},
      {steps(R"({"do": "repeat", "steps": [{"do": "press", "path": "A"}]}, {"do": "press", "path": "B"})"),
       "step 1: a repeat without \"times\" plays until the run's time is up: it must be the last step"},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": [{"when": "A",
          "steps": [{"do": "repeat", "times": 2, "steps": [{"do": "press", "path": "A"}]}]}]})",
       "answer 1: step 1: an answer plays to its end: it cannot hold a repeat"},
      // Answers: each names its widget and has steps of its own, read like the scenario's.
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": {}})", "\"answers\" must be a list of answers"},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": [3]})",
       "answer 1: an answer must be an object with \"when\" and \"steps\""},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": [{"steps": [{"do": "press", "path": "A"}]}]})",
       "answer 1: \"when\" is missing"},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": [{"when": "A"}]})", "answer 1: \"steps\" is missing"},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": [{"when": "A", "steps": [{"do": "press", "path": "A"}],
          "every": 3}]})",
       "answer 1: \"every\" is no member of an answer"},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": [{"when": "A", "steps": [{"do": "press", "path": "A"}],
          "again_after": 0}]})",
       "answer 1: \"again_after\" must be a number of seconds above 0"},
      {R"({"steps": [{"do": "pause", "seconds": 1}], "answers": [{"when": "A", "steps": [{"do": "press", "path": "A"}]},
          {"when": "B", "steps": [{"do": "press", "path": "B"}, {"do": "jump"}]}]})",
       "answer 2: step 2: \"do\" must be " + kinds + ", not \"jump\""},
  };
  // The checks in this loop are EXPECTs, so one wrong message does not hide the cases after it.
  for (const auto& [text, error] : cases) {
    // All cases fail on the same source lines, so the trace adds the scenario text to show which
    // one it was.
    SCOPED_TRACE(text);
    const auto parsed = ParseScenario(text);
    EXPECT_FALSE(parsed.scenario);
    // The whole message is compared, which also proves that the step number is right and that no
    // second fault is appended.
    EXPECT_EQ(parsed.error, error);
  }
  // The text ends in the middle of the list, so this is a fault of the JSON itself and no step can
  // be named.
  const auto broken = ParseScenario(R"({"steps": [)");
  EXPECT_FALSE(broken.scenario);
  // rfind with position 0 can match only at the very start, so it returns 0 for a text with this
  // prefix and npos for any other. Only the prefix is fixed here, and the detail after it may be
  // worded freely.
  EXPECT_EQ(broken.error.rfind("not valid JSON: ", 0), 0u) << broken.error;
}

// Follows timeouts through three operations. Parsing leaves a step's timeout empty when the file
// gives none for it. Append and Repeated then write the file's timeout into such steps, also
// inside a repeat, because the step may end up in a scenario whose own timeout differs. A timeout
// given on the step itself is never replaced.
TEST(ScenarioFileTest, ARepeatHoldsItsStepsAndCountAndKeepsItsFilesTimeoutsWhenJoined) {
  // The first wait has no timeout of its own and the second has 3, so the two outcomes under a
  // file timeout of 7 can be told apart. The repeat without "times" has to come last, or the
  // parser refuses the scenario.
  const auto parsed = ParseScenario(R"({"timeout": 7, "steps": [
      {"do": "repeat", "times": 2, "note": "twice", "steps": [{"do": "wait_widget", "path": "A"}, {"do": "press", "path": "A"}]},
      {"do": "repeat", "steps": [{"do": "wait_widget", "path": "B", "timeout": 3}]}]})");
  ASSERT_TRUE(parsed.scenario) << parsed.error;
  const auto& counted = std::get<Repeat>(parsed.scenario->steps[0].action);
  // times is optional, so this fails both for another number and for a count that was lost.
  EXPECT_EQ(counted.times, 2);
  ASSERT_EQ(counted.steps.size(), 2u);
  EXPECT_EQ(std::get<Press>(counted.steps[1].action).path, "A");
  const auto& endless = std::get<Repeat>(parsed.scenario->steps[1].action);
  // Empty stands for endless. A count of 0 is no way to write that: "times" starts at 1.
  EXPECT_FALSE(endless.times) << "until the time is up";

  // Joined to a file of another timeout, each wait keeps its own file's, inside the repeat too.
  Scenario first = *ParseScenario(R"({"timeout": 1, "steps": [{"do": "wait_widget", "path": "X"}]})", "first").scenario;
  // Append changes first in place and adds the other scenario's steps behind its own. Its single
  // wait stays at index 0, and the two repeats move from 0 and 1 to 1 and 2.
  Append(first, *parsed.scenario);
  const auto& joined = std::get<Repeat>(first.steps[1].action);
  // 7 comes from the file this step was read from. Without the copy into the step, the wait would
  // fall under the 1 second of the scenario it has joined.
  EXPECT_EQ(joined.steps[0].timeout, 7.0);
  // The step's own 3 wins over both file timeouts, 7 and 1.
  EXPECT_EQ(std::get<Repeat>(first.steps[2].action).steps[0].timeout, 3.0);

  // A round put together in code: its steps in one repeat, its answers and name kept.
  Scenario round = *ParseScenario(R"({"timeout": 9, "steps": [{"do": "wait_widget", "path": "C"}],
                                      "answers": [{"when": "D", "steps": [{"do": "press", "path": "D"}]}]})",
                                  "round").scenario;
  // Repeated returns a new scenario whose only step is a Repeat with the given count, holding the
  // steps of round.
  const Scenario repeated = Repeated(round, 4);
  EXPECT_EQ(repeated.name, "round");
  ASSERT_EQ(repeated.steps.size(), 1u);
  const auto& made = std::get<Repeat>(repeated.steps[0].action);
  EXPECT_EQ(made.times, 4);
  ASSERT_EQ(made.steps.size(), 1u);
  // round set 9 for the whole scenario, and the wait inside now carries it itself, as after
  // Append.
  EXPECT_EQ(made.steps[0].timeout, 9.0);
  // Answers stay beside the steps at the top level and do not move into the repeat, since a Repeat
  // is made of steps only.
  EXPECT_EQ(repeated.answers.size(), 1u);
}

// Gives each test a folder of its own for real files. GoogleTest builds a new fixture object for
// every test, so the folder is created before the body runs and removed after it, and no file
// passes from one test to the next.
class ScenarioFileOnDiskTest : public ::testing::Test {
 protected:
  // The process id keeps test programs that run at the same time out of each other's folder.
  // Within one process the fixtures live one after another, so the name needs no part for the
  // test. A folder left behind by a run that crashed is no problem, as create_directories accepts
  // one that exists.
  ScenarioFileOnDiskTest()
      : dir(std::filesystem::temp_directory_path() / ("orbitsnare-scenario-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
  }
  // Also runs after a failed ASSERT, which only returns from the test body. remove_all deletes the
  // folder with whatever the test wrote into it.
  ~ScenarioFileOnDiskTest() override { std::filesystem::remove_all(dir); }

  // Returns the full path, so a call can stand directly inside LoadScenarioFile. The stream is a
  // temporary: it is flushed and closed at the end of its statement, before the path is returned,
  // so the loader sees the complete file. Binary mode keeps the size on disk equal to the length
  // of the text, which the size limit test needs. An existing file of the same name is
  // overwritten.
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Tests also use it directly to form paths that Write never made, such as a missing file or the
  // folder itself.
  std::filesystem::path dir;
};

// LoadScenarioFile adds two things to parsing: a fallback name taken from the file name, and a
// prefix with the path on every error checked here, whether the fault lies in reading, size or
// content.
TEST_F(ScenarioFileOnDiskTest, TheFileNamesTheScenarioAndItsFaults) {
  const auto good = LoadScenarioFile(Write("first-start.json", R"({"steps": [{"do": "pause", "seconds": 1}]})"));
  ASSERT_TRUE(good.scenario) << good.error;
  // The text has no "name", so the file name without its folder and ".json" is used, in the role
  // "fallback" had for ParseScenario.
  EXPECT_EQ(good.scenario->name, "first-start");

  // The path is kept in a variable because the expected message quotes it exactly as it was passed
  // in.
  const auto bad = Write("bad.json", R"({"steps": [{"do": "press"}]})");
  EXPECT_EQ(LoadScenarioFile(bad).error, "scenario file \"" + bad + "\": step 1: \"path\" is missing");

  const auto missing = (dir / "missing.json").string();
  EXPECT_EQ(LoadScenarioFile(missing).error, "scenario file \"" + missing + "\": cannot be read");
  // A case apart from the missing file: on Linux a folder can be opened for reading and fails only
  // when bytes are read, so a check on opening alone would let it through.
  EXPECT_EQ(LoadScenarioFile(dir.string()).error, "scenario file \"" + dir.string() + "\": cannot be read")
      << "a folder";

  // One byte above the limit, the smallest size that must be refused. The content is blanks only,
  // which is no valid JSON either, so getting the size message shows that the size is checked
  // before the text is parsed.
  const auto huge = Write("huge.json", std::string(kMaxScenarioBytes + 1, ' '));
  // The message spells the limit out as a number, 1024 * 1024, so a change of kMaxScenarioBytes
  // needs a change here as well.
  EXPECT_EQ(LoadScenarioFile(huge).error, "scenario file \"" + huge + "\": is larger than 1048576 bytes");
}

}  // namespace
