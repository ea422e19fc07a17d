#pragma once
// Everything the input layer holds during one engine run: the injected device state, the fingers
// and the enabled actions, advanced in each frame's input phase.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "input/Devices.h"
#include "input/Finger.h"
#include "input/InputAction.h"

namespace input::detail {

struct RawTouch {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int id;
  glm::vec2 position;
};

// What the bound controls read of the devices, bit for bit (keys apart: setting one counts as a
// change at once).
struct ControlsSeen {
  std::array<std::uint32_t, 12> vectors{};
  bool touchPress = false;
  bool mouseButton = false;
  bool operator==(const ControlsSeen&) const = default;
};

struct InputState {
  InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  static InputState& Current();

  // Injected, waiting for the next input phase.
  std::vector<RawTouch> pendingTouches;
  // Devices as the current frame sees them.
  glm::vec2 mousePosition{0.0f};
  glm::vec2 lastMousePosition{0.0f};
  bool mouseButton = false;
  std::set<std::string> keys;
  glm::vec2 leftStick{0.0f};
  glm::vec2 rightStick{0.0f};
  glm::vec2 touchPosition{0.0f};  // the primary finger's, kept after it lifts
  glm::vec2 touchDelta{0.0f};

  std::vector<Finger> fingers;
  struct LastTap {
    double time = -1e9;
    glm::vec2 position{0.0f};
    int count = 0;
  } lastTap;

  engine::Event<const Finger&> onFingerDown, onFingerUp, onFingerTap, onFingerSwipe;
  engine::Event<const std::vector<Finger>&> onGesture;

  std::vector<InputAction*> actions;  // enabled ones
  std::vector<InputAction*> advancing;  // those a frame reads, kept to spare an allocation a frame

  // Moves on whenever what the controls read may have changed: a device was set, or the frame's
  // fingers, deltas or positions differ from the previous frame's. While it stands, so does the
  // value of every action.
  std::uint64_t controlsStamp = 0;
  void ControlsMayHaveChanged() { ++controlsStamp; }

 private:
  ControlsSeen Seen() const;

  ControlsSeen _seen;
  void AdvanceFrame();
  void AdvanceFingers();
  void Lift(Finger finger);
};

}  // namespace input::detail
