#pragma once
// Floating combat text: a part of a feedback player that shows a value (a damage or heal number,
// already written as text) where the player is played. What was shown is kept per run, in order.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace audio {

struct FloatingTextFeedback {
  std::string Value;
};

struct ShownText {
  std::string feedback;  // the clip name of the player that showed it
  std::string value;
  glm::vec3 position{0.0f};
  float intensity = 1.0f;
  double time = 0.0;  // scaled seconds of the run
};

class FloatingTexts {
 public:
  static FloatingTexts& Current();  // of the current engine run
  const std::vector<ShownText>& shown() const { return _shown; }
  void Add(ShownText text) { _shown.push_back(std::move(text)); }

 private:
  std::vector<ShownText> _shown;
};

}  // namespace audio
