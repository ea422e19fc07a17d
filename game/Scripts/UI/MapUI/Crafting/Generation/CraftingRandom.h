#pragma once
// The random source of board generation, injected so that a seed gives the same board everywhere:
// the bounded draws are our own (the standard library's distributions differ between libraries)
// over the Mersenne twister, whose output the language fixes.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace game::crafting {

class ICraftingRandom {
 public:
  virtual ~ICraftingRandom() = default;
  // Uniform in minInclusive .. maxExclusive - 1; minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;

  // In place, from the end: while n > 1, swap the elements at a drawn k in 0 .. n - 1 and at n - 1.
  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n > 1; --n) {
      const auto k = static_cast<std::size_t>(Range(0, static_cast<int>(n)));
      using std::swap;
      swap(list[k], list[n - 1]);
    }
  }
};

class SeededCraftingRandom : public ICraftingRandom {
 public:
  explicit SeededCraftingRandom(std::uint32_t seed) : _generator(seed) {}
  int Range(int minInclusive, int maxExclusive) override;

 private:
  std::mt19937 _generator;
};

}  // namespace game::crafting
