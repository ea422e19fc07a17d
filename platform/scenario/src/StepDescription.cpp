#include "StepDescription.h"

#include <locale>
#include <sstream>

#include "Overloaded.h"
#include "device/PermissionAnswer.h"

namespace scenario::detail {

namespace {

std::string AnswerName(const device::ScriptedAnswer& answer) {
  return answer ? device::PermissionAnswerName(*answer) : "wait";
}

std::string CheckName(const CheckWidget& c, bool secret, const Meanings& meanings) {
  switch (c.check) {
    case WidgetCheck::Active:
      return "is active";
    case WidgetCheck::Inactive:
      return "is inactive";
    case WidgetCheck::Interactable:
      return "is interactable";
    case WidgetCheck::NotInteractable:
      return "is not interactable";
    case WidgetCheck::On:
      return "is on";
    case WidgetCheck::Off:
      return "is off";
    case WidgetCheck::Text:
      return secret ? "reads a secret text" : "reads " + Readable(c.text, meanings);
    case WidgetCheck::Sprite:
      return "shows the sprite " + Quoted(c.text);
  }
  return {};
}

std::string WaitName(const WaitWidget& w, bool secret, const Meanings& meanings) {
  switch (w.until) {
    case WidgetWait::Exists:
      return "exists";
    case WidgetWait::Active:
      return "is active";
    case WidgetWait::Interactable:
      return "is interactable";
    case WidgetWait::Pressable:
      return "can be pressed";
    case WidgetWait::Inactive:
      return "is gone";
    case WidgetWait::Text:
      return secret ? "reads a secret text" : "reads " + Readable(w.text, meanings);
  }
  return {};
}

std::string PointText(const glm::vec2& p) { return "(" + Number(p.x) + ", " + Number(p.y) + ")"; }

const char* DirectionName(Swipe::Direction direction) {
  switch (direction) {
    case Swipe::Direction::Left: return "left";
    case Swipe::Direction::Right: return "right";
    case Swipe::Direction::Up: return "up";
    case Swipe::Direction::Down: return "down";
  }
  return "";
}

const char* LeanName(device::Sensors::Lean lean) {
  using Lean = device::Sensors::Lean;
  switch (lean) {
    case Lean::Upright: return "upright";
    case Lean::Forward: return "forward";
    case Lean::Back: return "back";
    case Lean::Left: return "left";
    case Lean::Right: return "right";
  }
  return "";
}

}  // namespace

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Number(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

std::string Seconds(double seconds) { return Number(seconds) + " s"; }

std::string Describe(const Step& step, const Meanings& meanings) {
  const bool secret = step.secret;
  return std::visit(
      Overloaded{
          [](const WaitScene& w) {
            return "wait until scene " + Quoted(w.scene) + (w.state == SceneState::Active ? " is active" : " is loaded");
          },
          [&](const WaitLog& w) -> std::string {
            if (secret) return "wait for a secret log line";
            return w.match == LogMatch::Exact ? "wait for the log line " + Readable(w.line, meanings)
                                              : "wait for a log line containing " + Readable(w.line, meanings);
          },
          [&](const WaitWidget& w) { return "wait until " + Quoted(w.path) + " " + WaitName(w, secret, meanings); },
          [](const Press& p) { return "press " + Quoted(p.path); },
          [](const ChooseOption& c) { return "choose " + Quoted(c.option) + " in " + Quoted(c.path); },
          [](const SetToggle& t) { return "switch " + Quoted(t.path) + (t.on ? " on" : " off"); },
          [&](const TypeText& t) {
            return (secret ? std::string("type a secret text") : "type " + Readable(t.text, meanings)) + " into " + Quoted(t.path);
          },
          [](const AnswerPermission& a) {
            return a.queue ? "queue " + Quoted(AnswerName(a.answer)) + " for the next " + a.permission + " dialog"
                           : "answer " + Quoted(AnswerName(a.answer)) + " to the " + a.permission + " dialog";
          },
          [&](const CheckWidget& c) { return "check that " + Quoted(c.path) + " " + CheckName(c, secret, meanings); },
          [](const Pause& p) { return "pause for " + Seconds(p.seconds); },
          [](const Tap& t) {
            std::string what = t.at ? "tap the screen at " + PointText(*t.at)
                                    : "tap " + Quoted(t.target) + (t.name.empty() ? "" : " named " + Quoted(t.name));
            if (!t.repeatUntil.empty())
              what += " every " + Seconds(t.every) + " until " + Quoted(t.repeatUntil) + " is active";
            if (t.atMost) what += ", for at most " + Seconds(*t.atMost);
            return what;
          },
          [](const Hold& h) { return "hold the screen at " + PointText(h.at) + " for " + Seconds(h.seconds); },
          [](const Swipe& s) {
            return "swipe " + std::string(DirectionName(s.direction)) + " from " + PointText(s.at) + " over " +
                   Number(s.distance) + " points";
          },
          [](const Drag& d) {
            return "drag from " + PointText(d.from) + " to " + PointText(d.to) + " in " + Seconds(d.seconds) +
                   (d.hold > 0 ? ", held " + Seconds(d.hold) + " first" : "");
          },
          [](const MoveCamera& m) {
            if (m.stepAside)
              return "step the camera " + Number(std::abs(*m.stepAside)) + " m to its " +
                     (*m.stepAside < 0.0 ? "left" : "right") + " in " + Seconds(m.seconds);
            if (m.target.empty())
              return "sweep the camera over " + std::to_string(m.sweep.size()) +
                     (m.sweep.size() == 1 ? " pose" : " poses") + " in " + Seconds(m.seconds);
            return "point the camera at " + Quoted(m.target) + (m.name.empty() ? "" : " named " + Quoted(m.name)) +
                   (m.distance ? " from " + Number(*m.distance) + " m" : "") + (m.follow ? ", following it" : "");
          },
          [](const TurnPhone& t) {
            return "turn the phone to " + Quoted(t.target) + (t.name.empty() ? "" : " named " + Quoted(t.name)) +
                   (t.follow ? ", following it" : "");
          },
          [](const TiltPhone& t) {
            if (t.lean == device::Sensors::Lean::Upright) return std::string("hold the phone upright");
            return "tilt the phone " + std::string(LeanName(t.lean)) + " for " + Seconds(t.seconds);
          },
          [](const RunSetup& r) { return "set up " + Quoted(r.name); },
          [](const PlayAlong& p) { return "play as " + Quoted(p.player); },
          [](const Walk& w) {
            return "walk " + Quoted(w.track) + (w.speed ? " at " + Number(*w.speed) + " m/s" : "");
          },
          // The reason is said only when the step ends the run: said every round, it reads as if each did.
          [](const EndIfMissing& e) { return "end the run if " + Quoted(e.path) + " is not shown"; },
          [](const SkipUnless& s) {
            return "skip " + std::to_string(s.steps) + (s.steps == 1 ? " step" : " steps") + " unless " +
                   Quoted(s.target) + (s.name.empty() ? "" : " named " + Quoted(s.name)) + " names an object";
          },
          [](const WalkTo& w) {
            return "walk to " + Quoted(w.target) + (w.name.empty() ? "" : " named " + Quoted(w.name)) + " at " +
                   Number(w.speed) + " m/s until " + Quoted(w.until) + " can be tapped";
          },
          [](const Repeat& r) {
            const std::string steps = std::to_string(r.steps.size()) + (r.steps.size() == 1 ? " step" : " steps");
            if (!r.times) return "repeat " + steps + " until the time is up";
            return "repeat " + steps + " " + (*r.times == 1 ? std::string("once") : std::to_string(*r.times) + " times");
          },
      },
      step.action);
}

}  // namespace scenario::detail
