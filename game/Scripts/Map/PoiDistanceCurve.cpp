/*
 * Finds the first segment whose end reaches the count and interpolates within it, which relies on
 * keys sorted by count.
 */
#include "Scripts/Map/PoiDistanceCurve.h"

namespace game {

float PoiDistanceCurve::Evaluate(float count) const {
  if (keys.empty()) return 0.0f;
  if (count <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& [x0, y0] = keys[i - 1];
    const auto& [x1, y1] = keys[i];
    // Keys (0, 100) and (10, 50) give 75 for a count of 5. Two keys with equal counts would divide
    // by zero, so the later value is taken.
    if (count <= x1) return x1 > x0 ? y0 + (y1 - y0) * (count - x0) / (x1 - x0) : y1;
  }
  return keys.back().second;
}

}  // namespace game
