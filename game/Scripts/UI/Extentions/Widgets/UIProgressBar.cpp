#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"

#include <cstdio>

namespace game {

void UIProgressBar::UpdateBar(float amount) {
  if (_filledBar) _filledBar->SetFillAmount(amount);
  if (_fillTextAmount) _fillTextAmount->SetText(PercentText(amount));
}

std::string UIProgressBar::PercentText(float amount) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(amount) * 100.0);
  return buffer;
}

}  // namespace game
