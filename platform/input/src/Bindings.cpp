#include "Bindings.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "InputState.h"

namespace input::detail {

namespace {

glm::vec2 Button(bool down) { return {down ? 1.0f : 0.0f, 0.0f}; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "x=14,y=14" → the named numbers.
float Parameter(std::string_view params, std::string_view name, float fallback) {
  while (!params.empty()) {
    const auto comma = params.find(',');
    const std::string_view item = params.substr(0, comma);
    const auto eq = item.find('=');
    if (eq != std::string_view::npos && item.substr(0, eq) == name) {
      // strtof reads a terminated text: the few characters of the value are copied.
      const std::string value(item.substr(eq + 1));
      return std::strtof(value.c_str(), nullptr);
    }
    if (comma == std::string_view::npos) break;
    params.remove_prefix(comma + 1);
  }
  return fallback;
}

Control ParseControl(const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos) return {};
  const std::string device = path.substr(0, slash);
  std::string control = Lower(path.substr(slash + 1));
  if (device == "<Touchscreen>") {
    if (control == "press") return {Source::TouchPress, {}};
    if (control == "position") return {Source::TouchPosition, {}};
    if (control == "delta") return {Source::TouchDelta, {}};
  } else if (device == "<Mouse>") {
    if (control == "leftbutton") return {Source::MouseButton, {}};
    if (control == "position") return {Source::MousePosition, {}};
    if (control == "delta") return {Source::MouseDelta, {}};
  } else if (device == "<Keyboard>") {
    return {Source::Key, std::move(control)};
  } else if (device == "<Gamepad>") {
    if (control == "leftstick") return {Source::LeftStick, {}};
    if (control == "rightstick") return {Source::RightStick, {}};
  }
  return {};
}

std::vector<Processor> ParseProcessors(const std::string& processors) {
  std::vector<Processor> parsed;
  std::size_t at = 0;
  while (at < processors.size()) {
    // Items are separated by commas outside parentheses.
    std::size_t end = at;
    int depth = 0;
    while (end < processors.size() && (processors[end] != ',' || depth > 0)) {
      if (processors[end] == '(') ++depth;
      if (processors[end] == ')') --depth;
      ++end;
    }
    const std::string_view item = std::string_view(processors).substr(at, end - at);
    const auto open = item.find('(');
    const std::string_view name = item.substr(0, open);
    const std::string_view params = open == std::string_view::npos ? std::string_view{} : item.substr(open + 1, item.size() - open - 2);
    if (name == "NormalizeVector2")
      parsed.push_back({Processor::Kind::NormalizeVector2});
    else if (name == "ScaleVector2")
      parsed.push_back({Processor::Kind::ScaleVector2, {Parameter(params, "x", 1.0f), Parameter(params, "y", 1.0f)}});
    at = end + 1;
  }
  return parsed;
}

Interaction InteractionOf(const InputAction& action) {
  std::string_view name = action.interactions;
  if (name.empty())
    for (const auto& b : action.bindings)
      if (!b.interactions.empty()) {
        name = b.interactions;
        break;
      }
  name = name.substr(0, name.find('('));
  if (name == "Tap") return Interaction::Tap;
  if (name == "Hold") return Interaction::Hold;
  if (name == "MultiTap") return Interaction::MultiTap;
  return Interaction::Press;
}

// The parts that follow a composite "2DVector"; a part of another name adds nothing.
std::vector<CompositePart> PartsAfter(const std::vector<InputBinding>& bindings, std::size_t& i) {
  std::vector<CompositePart> parts;
  while (i + 1 < bindings.size() && bindings[i + 1].isPartOfComposite) {
    const InputBinding& part = bindings[++i];
    using Direction = CompositePart::Direction;
    for (const auto& [name, direction] : {std::pair{"up", Direction::Up}, std::pair{"down", Direction::Down},
                                           std::pair{"left", Direction::Left}, std::pair{"right", Direction::Right}})
      if (part.name == name) parts.push_back({ParseControl(part.path), direction});
  }
  return parts;
}

}  // namespace

ResolvedAction Resolve(const InputAction& action) {
  ResolvedAction resolved;
  for (std::size_t i = 0; i < action.bindings.size(); ++i) {
    const InputBinding& b = action.bindings[i];
    ResolvedBinding binding;
    binding.isComposite = b.isComposite;
    if (b.isComposite)
      binding.parts = PartsAfter(action.bindings, i);
    else
      binding.control = ParseControl(b.path);
    binding.processors = ParseProcessors(b.processors);
    resolved.bindings.push_back(std::move(binding));
  }
  resolved.processors = ParseProcessors(action.processors);
  resolved.interaction = InteractionOf(action);
  return resolved;
}

glm::vec2 ControlValue(const Control& control, const InputState& s) {
  switch (control.source) {
    case Source::TouchPress: return Button(!s.fingers.empty());
    case Source::TouchPosition: return s.touchPosition;
    case Source::TouchDelta: return s.touchDelta;
    case Source::MouseButton: return Button(s.mouseButton);
    case Source::MousePosition: return s.mousePosition;
    case Source::MouseDelta: return s.mousePosition - s.lastMousePosition;
    case Source::Key: return Button(s.keys.contains(control.key));
    case Source::LeftStick: return s.leftStick;
    case Source::RightStick: return s.rightStick;
    case Source::None: break;
  }
  return glm::vec2(0.0f);
}

glm::vec2 Process(const std::vector<Processor>& processors, glm::vec2 value) {
  for (const Processor& p : processors) {
    switch (p.kind) {
      case Processor::Kind::NormalizeVector2:
        if (glm::length(value) > 1e-6f) value = glm::normalize(value);
        break;
      case Processor::Kind::ScaleVector2: value *= p.scale; break;
    }
  }
  return value;
}

}  // namespace input::detail
