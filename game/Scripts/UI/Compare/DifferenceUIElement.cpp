#include "Scripts/UI/Compare/DifferenceUIElement.h"

#include <regex>

#include "engine/GameObject.h"

namespace game {

std::string DifferenceUIElement::CheckForColorTag(const std::string& text, const std::string& colour) {
  if (text.find("<color=") == std::string::npos) return "<color=#" + colour + ">" + text + "</color>";
  static const std::regex tag("<color=#[A-Fa-f0-9]{6}>");
  return std::regex_replace(text, tag, "<color=#" + colour + ">");
}

void DifferenceUIElement::SetUIElementsVisibility(bool visible) {
  if (_image) _image->SetEnabled(visible);
  if (_text) _text->SetEnabled(visible);
}

std::string DifferenceUIElement::DetermineSameSprite(AmmoType ammo) const {
  switch (ammo) {
    case AmmoType::Tank: return _tankSame;
    case AmmoType::Special: return _specialSame;
    case AmmoType::Large_bore: return _largeBoreSame;
    default: return _same;
  }
}

void DifferenceUIElement::Init(AmmoType ammo) {
  if (_imageToChange) _imageToChange->SetSprite(DetermineSameSprite(ammo));
  if (_textToChange) _textToChange->SetText(CheckForColorTag(_textToChange->text(), COLOR_SAME));
  SetUIElementsVisibility(false);
}

void DifferenceUIElement::Init(const std::string& text, bool positive, bool left, bool up, bool split,
                               const engine::Ref<ui::Image>& bar, AmmoType ammo) {
  _progressBar = bar;
  _upState = up;
  _splitProgressBar = split;
  _leftState = left;
  _positiveState = positive;
  SetUIElementsVisibility(true);
  SetTextProperties(text);
  if (_progressBar) {
    SetProgressBarProperties();
    SetXAxisDifferencePopupPlacement();
  }
  SetImageSprite(ammo);
}

void DifferenceUIElement::SetTextProperties(const std::string& text) {
  const std::string colour = _positiveState ? COLOR_POSITIVE : COLOR_NEGATIVE;
  if (_text) _text->SetText("<color=#" + colour + ">" + text + "</color>");
  if (_changeTextColor && _textToChange) _textToChange->SetText(CheckForColorTag(_textToChange->text(), colour));
}

void DifferenceUIElement::SetProgressBarProperties() {
  auto rect = _progressBar->GetComponent<ui::RectTransform>();
  if (!rect) return;
  const auto r = rect->rect();
  _progressBarSize = _leftState ? r.x : r.x + r.width;
}

void DifferenceUIElement::SetXAxisDifferencePopupPlacement() {
  const float fill = _progressBar->fillAmount();
  float x = 0;
  if (_splitProgressBar) {
    x = (fill - SAFE_ZONE_OFFSET) * _progressBarSize * 2;
  } else {
    const auto rect = _progressBar->GetComponent<ui::RectTransform>();
    const float anchor = rect ? rect->anchorMin().x : 0.0f;
    x = anchor + 2 * _progressBarSize * (fill + (_leftState ? 0.1f : 0.0f)) - _progressBarSize;
  }
  _xAxisProgressBarPosition = x;
  transform().SetLocalPosition({x, Y_AXIS_OFFSET, 0});
}

std::string DifferenceUIElement::DetermineSprite() const {
  if (_positiveState) {
    if (_leftState) return _upState ? _positiveLeftUp : _positiveLeftDown;
    return _upState ? _positiveRightUp : _positiveRightDown;
  }
  if (_leftState) return _upState ? _negativeLeftUp : _negativeLeftDown;
  return _upState ? _negativeRightUp : _negativeRightDown;
}

std::string DifferenceUIElement::DetermineSprite(AmmoType ammo) const {
  switch (ammo) {
    case AmmoType::None:
    case AmmoType::Small_bore: return _positiveState ? _positive : _negative;
    case AmmoType::Large_bore: return _positiveState ? _largeBorePositive : _largeBoreNegative;
    case AmmoType::Special: return _positiveState ? _specialPositive : _specialNegative;
    case AmmoType::Tank: return _positiveState ? _tankPositive : _tankNegative;
  }
  return _default;
}

void DifferenceUIElement::SetImageSprite(AmmoType ammo) {
  _leftState = transform().localPosition().x < 0;
  if (_image) _image->SetSprite(DetermineSprite());
  if (_changeSprite && _imageToChange) _imageToChange->SetSprite(DetermineSprite(ammo));
}

void DifferenceUIElement::Reset() {
  if (_imageToChange) _imageToChange->SetSprite(_default);
  if (_textToChange) _textToChange->SetText("<color=#" + std::string(COLOR_RESET) + ">" + _textToChange->text() + "</color>");
}

}  // namespace game
