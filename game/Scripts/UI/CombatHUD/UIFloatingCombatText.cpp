/*
 * Sets a number's text and colours first and plays its feedback afterwards. The feedback carries
 * its own copy of the text, so playing before setting would show the previous value.
 */
#include "Scripts/UI/CombatHUD/UIFloatingCombatText.h"

#include "engine/Transform.h"

namespace game {

void UIFloatingCombatText::Awake() {
  if (_feedbacks) _feedbacks->Initialise();
}

void UIFloatingCombatText::SetCombatTextDamage(const std::string& text) {
  SetCombatText(text, redGradient, {1, 0, 0, 1});
}

void UIFloatingCombatText::SetCombatTextHeal(const std::string& text) {
  SetCombatText(text, greenGradient, {0, 1, 0, 1});
}

void UIFloatingCombatText::SetCombatText(const std::string& text, const ColorGradient& gradient,
                                         const ui::Color& color) {
  if (_displayAmount) _displayAmount->SetText(text);
  _gradient = gradient;
  _color = color;
  // Only the outline is pushed out here; the gradient and colour are just stored on this
  // component.
  if (_material) _material->SetColor(SHADER_OUTLINE, {color.r, color.g, color.b, color.a});
  // The feedback's own text part shows the number where it plays.
  if (_feedbacks && _feedbacks->FloatingText()) _feedbacks->FloatingText()->Value = text;
}

void UIFloatingCombatText::PlayFeedBack() {
  if (_feedbacks) _feedbacks->Play(transform().position());  // played where the number stands
}

}  // namespace game
