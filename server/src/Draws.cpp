/*
 * Holds one seed for the whole process and a generation count that tells each thread's generator
 * to reseed.
 */
#include "Draws.h"

#include <atomic>
#include <random>

namespace server {

namespace {

std::atomic<std::uint64_t> g_generation{0};
std::atomic<bool> g_seeded{false};
std::atomic<std::uint64_t> g_seed{0};

}  // namespace

void SeedDraws(std::uint64_t seed) {
  g_seed = seed;
  g_seeded = true;
  // Raised last, so a thread that sees it also finds the seed.
  ++g_generation;
}

bool DrawsAreSeeded() { return g_seeded; }

namespace detail {

std::uint64_t DrawGeneration() { return g_generation; }

std::uint64_t NextDrawSeed() {
  if (g_seeded) return g_seed;
  std::random_device entropy;
  return (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
}

}  // namespace detail

}  // namespace server
