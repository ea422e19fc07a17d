#pragma once
// Draws for task goals, rewards and XP. One generator per thread (see Draws.h for how a repeatable
// run seeds it).
#include <random>

namespace server::rules {

std::mt19937& Random();

// A whole number from low to high (both included); low when high < low.
int UniformInt(int low, int high);

// From low to high, most often near mode (a triangular draw), rounded to a whole number.
int TriangularInt(int low, int mode, int high);

}  // namespace server::rules
