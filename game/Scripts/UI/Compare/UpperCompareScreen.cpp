#include "Scripts/UI/Compare/UpperCompareScreen.h"

#include "ui/Format.h"

namespace game {

void UpperCompareScreen::UpdateText(int current, int maximum) {
  if (_textList.empty()) return;
  std::string text;
  if (maximum == 0) text = ui::Format("<color=#FF5C00>{0}/{1}</color>", 0, 0);
  else if (maximum == 1) text = ui::Format("<color=#FFE600>{0}/{1}</color>", 1, 1);
  else text = ui::Format("<color=#00FFF0>{0}/{1}</color>", current, maximum);
  for (const auto& label : _textList) {
    if (!label) continue;
    label->SetText(text);
    label->SetAlpha(static_cast<float>(MAX_ALPHA_VALUE) / 255.0f);
  }
}

}  // namespace game
