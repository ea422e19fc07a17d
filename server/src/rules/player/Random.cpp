#include "rules/player/Random.h"

#include <algorithm>
#include <cmath>

#include "Draws.h"

namespace server::rules {

std::mt19937& Random() { return ThreadDraws<std::mt19937>(); }

int UniformInt(int low, int high) {
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high)(Random());
}

int TriangularInt(int low, int mode, int high) {
  if (high <= low) return low;
  const double a = low, b = high + 1.0, c = std::clamp(static_cast<double>(mode) + 0.5, a, b);
  const double u = std::uniform_real_distribution<double>(0.0, 1.0)(Random());
  const double split = (c - a) / (b - a);
  const double x = u < split ? a + std::sqrt(u * (b - a) * (c - a)) : b - std::sqrt((1 - u) * (b - a) * (b - c));
  return std::clamp(static_cast<int>(std::floor(x)), low, high);
}

}  // namespace server::rules
