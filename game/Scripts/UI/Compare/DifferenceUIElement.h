#pragma once
// The marker beside a compared stat or bar: how much better (green, "1DF667") or worse (orange,
// "FF5C00") the card's item is than the selected one, with an arrow for its direction, or the equal
// look (yellow, "FFE600"); the stat's icon and text can follow its colour.
#include <string>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

class DifferenceUIElement : public engine::Component {
 public:
  static constexpr float SAFE_ZONE_OFFSET = 0.1f;
  static constexpr float Y_AXIS_OFFSET = 25;
  static constexpr const char* COLOR_SAME = "FFE600";
  static constexpr const char* COLOR_POSITIVE = "1DF667";
  static constexpr const char* COLOR_NEGATIVE = "FF5C00";
  static constexpr const char* COLOR_RESET = "37EDDE";

  // Designer-set.
  bool _changeSprite = true;
  bool _changeTextColor = true;
  engine::Ref<ui::RectTransform> _rectTransform;
  engine::Ref<ui::Image> _image;  // the arrow
  engine::Ref<ui::Text> _text;    // the difference
  engine::Ref<ui::Image> _imageToChange;
  engine::Ref<ui::Text> _textToChange;
  std::string _positiveLeftUp = "arrow_pos_left_up", _positiveLeftDown = "arrow_pos_left_down",
              _positiveRightUp = "arrow_pos_right_up", _positiveRightDown = "arrow_pos_right_down",
              _negativeLeftUp = "arrow_neg_left_up", _negativeLeftDown = "arrow_neg_left_down",
              _negativeRightUp = "arrow_neg_right_up", _negativeRightDown = "arrow_neg_right_down";
  std::string _positive = "stat_positive", _negative = "stat_negative", _same = "stat_same", _default = "stat_default";
  std::string _largeBorePositive = "large_bore_positive", _largeBoreNegative = "large_bore_negative",
              _largeBoreSame = "large_bore_same", _tankPositive = "tank_positive", _tankNegative = "tank_negative",
              _tankSame = "tank_same", _specialPositive = "special_positive", _specialNegative = "special_negative",
              _specialSame = "special_same";

  // The equal state.
  void Init(AmmoType ammo);
  // The better (positive) or worse state; with a bar, the marker stands beside the bar's fill.
  void Init(const std::string& text, bool positive, bool left, bool up, bool split, const engine::Ref<ui::Image>& bar,
            AmmoType ammo);
  void Reset();
  void SetUIElementsVisibility(bool visible);
  // Every "<color=#xxxxxx>" tag of the text takes the colour; a text without one is wrapped in it.
  static std::string CheckForColorTag(const std::string& text, const std::string& colour);

  bool PositiveState() const { return _positiveState; }
  bool UpState() const { return _upState; }
  bool LeftState() const { return _leftState; }
  std::string DetermineSprite() const;  // the arrow of the current state
  std::string DetermineSprite(AmmoType ammo) const;
  std::string DetermineSameSprite(AmmoType ammo) const;

 protected:
  void OnDisable() override { SetUIElementsVisibility(false); }

 private:
  void SetTextProperties(const std::string& text);
  void SetProgressBarProperties();
  void SetXAxisDifferencePopupPlacement();
  void SetImageSprite(AmmoType ammo);

  engine::Ref<ui::Image> _progressBar;
  float _progressBarSize = 0;
  float _xAxisProgressBarPosition = 0;
  bool _positiveState = false, _leftState = false, _upState = false, _splitProgressBar = false;
};

}  // namespace game
