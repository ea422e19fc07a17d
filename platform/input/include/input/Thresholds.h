#pragma once
// Every threshold of touch recognition, in one place. Times are unscaled seconds, distances screen
// points (engine::Screen).
namespace input {

// Gesture library.
inline constexpr double kTapThreshold = 0.2;       // the longest press that still counts as a tap
inline constexpr float kSwipeThreshold = 50.0f;    // the shortest movement that counts as a swipe
inline constexpr double kMultiTapInterval = 0.3;   // up to this long between taps, they count together
inline constexpr float kMultiTapDistance = 50.0f;  // and this close to the previous tap

// Input-action interactions.
inline constexpr double kTapInteractionDuration = 0.2;   // "Tap": released within this
inline constexpr double kHoldInteractionDuration = 0.4;  // "Hold": held at least this
inline constexpr double kMultiTapDelay = 0.75;           // "MultiTap": the next press within this
inline constexpr float kPressPoint = 0.5f;               // a button's value from which it counts as pressed

}  // namespace input
