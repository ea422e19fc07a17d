#pragma once
// The service's dice (the rules' draws, new player IDs). Each thread has its generator per use,
// seeded from the system's entropy; a service made with a seed (the embedded backend of a
// repeatable session) reseeds them all, so that the same calls in the same order draw the same
// numbers. Secrets (tickets, salts, push tokens) never come from here.
#include <cstdint>
#include <optional>
#include <string>

namespace server {

void SeedDraws(std::uint64_t seed);
bool DrawsAreSeeded();

namespace detail {
std::uint64_t DrawGeneration();
std::uint64_t NextDrawSeed();  // the seed set, else fresh entropy
}  // namespace detail

// The calling thread's generator of type G for one use (Use tells the uses apart), reseeded when
// SeedDraws was called since it last drew.
template <class G, class Use = G>
G& ThreadDraws() {
  thread_local std::uint64_t generation = detail::DrawGeneration();
  thread_local G generator{static_cast<typename G::result_type>(detail::NextDrawSeed())};
  if (generation != detail::DrawGeneration()) {
    generation = detail::DrawGeneration();
    generator.seed(static_cast<typename G::result_type>(detail::NextDrawSeed()));
  }
  return generator;
}

}  // namespace server
