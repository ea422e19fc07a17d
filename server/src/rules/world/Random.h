#pragma once
// The world rules' dice: alien choice and scaling, attacks, drops. One engine per thread (see
// Draws.h for how a repeatable run seeds it).
#include <random>

namespace server::rules::world {

std::mt19937_64& Random();

// True with probability p (0..1).
bool Chance(double p);
// Uniform in [min, max].
int UniformInt(int min, int max);
double UniformReal(double min, double max);

}  // namespace server::rules::world
