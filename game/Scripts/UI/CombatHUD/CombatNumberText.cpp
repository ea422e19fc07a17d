#include "Scripts/UI/CombatHUD/CombatNumberText.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string CombatNumberText(float amount) {
  if (!std::isfinite(amount)) return "0";
  double rounded = std::nearbyint(static_cast<double>(amount));  // the default mode: halves to even
  if (rounded == 0.0) rounded = 0.0;  // no "-0" for a small negative amount
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  return buffer;
}

}  // namespace game
