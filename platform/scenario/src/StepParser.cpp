#include "StepParser.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "MemberReader.h"
#include "PermissionAliases.h"

namespace scenario::detail {

namespace {

constexpr const char* kKinds = "wait_scene, wait_log, wait_widget, press, type, permission, assert, pause, tap, walk or setup";

WaitScene ReadWaitScene(const MemberReader& r) {
  return {*r.Text("scene", true),
          r.Choice<SceneState>("state", {{"loaded", SceneState::Loaded}, {"active", SceneState::Active}},
                               SceneState::Loaded)};
}

WaitLog ReadWaitLog(const MemberReader& r) {
  return {*r.Template("line", true),
          r.Choice<LogMatch>("match", {{"exact", LogMatch::Exact}, {"contains", LogMatch::Contains}}, LogMatch::Exact)};
}

WaitWidget ReadWaitWidget(const MemberReader& r) {
  WaitWidget wait;
  wait.path = *r.Text("path", true);
  if (r.Has("state") && r.Has("text")) r.Fail("\"state\" and \"text\" cannot both be given");
  if (const auto text = r.Template("text", false, true)) {
    wait.until = WidgetWait::Text;
    wait.text = *text;
  } else {
    wait.until = r.Choice<WidgetWait>("state", {{"exists", WidgetWait::Exists}, {"active", WidgetWait::Active}},
                                      WidgetWait::Active);
  }
  return wait;
}

CheckWidget ReadCheck(const MemberReader& r) {
  CheckWidget check;
  check.path = *r.Text("path", true);
  if (int(r.Has("state")) + int(r.Has("text")) + int(r.Has("sprite")) != 1)
    r.Fail("exactly one of \"state\", \"text\" and \"sprite\" is needed");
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
  answer.permission = AndroidPermissionName(*r.Text("permission", true));
  answer.queue = r.Flag("queue");
  if (!r.Has("answer")) r.Fail("answer", "is missing");
  answer.answer = r.Choice<device::ScriptedAnswer>("answer",
                                                   {{"granted", device::PermissionAnswer::Granted},
                                                    {"denied", device::PermissionAnswer::Denied},
                                                    {"denied_for_good", device::PermissionAnswer::DeniedDontAskAgain},
                                                    {"wait", std::nullopt}},
                                                   std::nullopt);
  if (!answer.answer && !answer.queue) r.Fail("answer", "\"wait\" is only for a queued answer (\"queue\": true)");
  if (answer.queue && r.Has("timeout")) r.Fail("timeout", "does not apply to a queued answer");
  return answer;
}

Tap ReadTap(const MemberReader& r) {
  if (r.Has("at") == r.Has("target")) r.Fail("exactly one of \"at\" and \"target\" is needed");
  Tap tap;
  if (const auto at = r.Point("at")) {
    if (r.Has("name")) r.Fail("name", "goes with a \"target\", not with \"at\"");
    tap.at = glm::vec2(static_cast<float>(at->first), static_cast<float>(at->second));
  } else {
    tap.target = *r.Text("target", true);
    tap.name = r.Text("name", false).value_or("");
  }
  return tap;
}

Walk ReadWalk(const MemberReader& r) {
  Walk walk;
  walk.track = *r.Text("track", true);
  // A path inside the content folder only: never absolute, never climbing out of it.
  const std::filesystem::path track(walk.track);
  const bool climbs = std::any_of(track.begin(), track.end(), [](const auto& part) { return part == ".."; });
  if (track.is_absolute() || climbs || walk.track.find('\\') != std::string::npos)
    r.Fail("track", "must be a path inside the content folder (no leading \"/\", no \"..\")");
  walk.speed = r.Number("speed", 0.1, 50.0, "a speed from 0.1 to 50 (metres per second)");
  return walk;
}

Pause ReadPause(const MemberReader& r) {
  const auto seconds = r.Seconds("seconds", true);
  if (!seconds) r.Fail("seconds", "is missing");
  return {*seconds};
}

// Each kind takes its own members; "note" is a comment, for files that need one.
Action ReadAction(const std::string& kind, const MemberReader& r) {
  const std::string what = (kind == "assert" ? "an " : "a ") + kind + " step";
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
    r.AllowOnly({"do", "note", "path", "optional"}, what);
    Press press{*r.Text("path", true)};
    press.optional = r.Flag("optional");
    return press;
  }
  if (kind == "type") {
    r.AllowOnly({"do", "note", "path", "text", "secret"}, what);
    return TypeText{*r.Text("path", true), *r.Template("text", true, true)};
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
    r.AllowOnly({"do", "note", "at", "target", "name", "timeout"}, what);
    return ReadTap(r);
  }
  if (kind == "setup") {
    r.AllowOnly({"do", "note", "name", "timeout"}, what);
    return RunSetup{*r.Text("name", true)};
  }
  if (kind == "walk") {
    r.AllowOnly({"do", "note", "track", "speed"}, what);
    return ReadWalk(r);
  }
  r.Fail("do", std::string("must be ") + kKinds + ", not \"" + kind + "\"");
}

}  // namespace

Step ParseStep(const nlohmann::json& json, int number, const std::string& prefix) {
  const MemberReader r(json, prefix + "step " + std::to_string(number) + ": ");
  if (!json.is_object()) r.Fail("a step must be an object");
  if (!r.Has("do")) r.Fail("do", std::string("is missing (") + kKinds + ")");
  const auto kind = r.Text("do", true);
  Step step;
  step.action = ReadAction(*kind, r);
  // Only the kinds that allow them can have these.
  step.timeout = r.Seconds("timeout", false);
  step.secret = r.Flag("secret");
  return step;
}

}  // namespace scenario::detail
