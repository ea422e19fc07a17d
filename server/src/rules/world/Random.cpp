#include "rules/world/Random.h"

#include <algorithm>

#include "Draws.h"

namespace server::rules::world {

std::mt19937_64& Random() { return ThreadDraws<std::mt19937_64>(); }

bool Chance(double p) { return p >= 1.0 || (p > 0.0 && std::bernoulli_distribution(p)(Random())); }

int UniformInt(int min, int max) { return std::uniform_int_distribution<int>(min, std::max(min, max))(Random()); }

double UniformReal(double min, double max) {
  return max > min ? std::uniform_real_distribution<double>(min, max)(Random()) : min;
}

}  // namespace server::rules::world
