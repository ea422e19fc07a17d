#pragma once
// One floating damage or heal number: the text coloured red or green (gradient, colour and the
// outline of its material) and its designer-built feedback, which moves and fades it.
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "anim/Material.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Color.h"
#include "ui/Text.h"

namespace game {

// The four corners' colours of a text.
struct ColorGradient {
  ui::Color topLeft, topRight, bottomLeft, bottomRight;
  friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
};

class UIFloatingCombatText : public engine::Component {
 public:
  static constexpr const char* SHADER_OUTLINE = "_OutlineColor";

  // Designer-set.
  engine::Ref<ui::Text> _displayAmount;
  FeedbackRef _feedbacks;
  std::shared_ptr<anim::Material> _material;
  ColorGradient redGradient{{1, 0, 0, 1}, {1, 0, 0, 1}, {0.6f, 0, 0, 1}, {0.6f, 0, 0, 1}};
  ColorGradient greenGradient{{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 0.6f, 0, 1}, {0, 0.6f, 0, 1}};
  ui::Color _color = ui::Color::White();

  void SetCombatTextDamage(const std::string& text);
  void SetCombatTextHeal(const std::string& text);
  void PlayFeedBack();

  // The gradient the text shows; none before a damage or heal.
  const std::optional<ColorGradient>& Gradient() const { return _gradient; }

 protected:
  void Awake() override;

 private:
  void SetCombatText(const std::string& text, const ColorGradient& gradient, const ui::Color& color);

  std::optional<ColorGradient> _gradient;
};

}  // namespace game
