#pragma once
// Small operations on engine and standard types that the game uses in several places.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace ar {
class ARPlane;
}

namespace game {

class WeaponItem;

struct CustomClassExtensions {
  // Component-wise mean; the zero vector when there are no points.
  template <std::ranges::input_range R>
  static glm::vec2 Average(const R& points) {
    double sumX = 0.0;
    double sumY = 0.0;
    std::size_t count = 0;
    for (const glm::vec2& p : points) {
      sumX += p.x;
      sumY += p.y;
      ++count;
    }
    if (count == 0) return glm::vec2(0.0f);
    return glm::vec2(static_cast<float>(sumX / static_cast<double>(count)),
                     static_cast<float>(sumY / static_cast<double>(count)));
  }

  // Length of the polyline through the points in order; 0 for fewer than two.
  template <std::ranges::input_range R>
  static float Magnitude(const R& points) {
    float length = 0.0f;
    bool first = true;
    glm::vec3 previous(0.0f);
    for (const glm::vec3& p : points) {
      if (!first) length += glm::distance(previous, p);
      previous = p;
      first = false;
    }
    return length;
  }

  // The friendly ID of the ammunition a gun fires, from its definition's ammunition type; empty,
  // with an error, for a definition that is no projectile gun, and empty for the type `None`.
  static std::string MatchAmmoTypeEnumToGameString(const WeaponItem& gunDefinition);

  // A uniformly drawn element. An empty list has none to give: that is logged and T's default
  // value returned instead of reading past the end.
  template <class T>
  static T GetRandomFromList(const std::vector<T>& list) {
    if (list.empty()) {
      engine::Log::Error(
          "[CustomClassExtensions] GetRandomFromList called with an empty list, returning the default value");
      return T{};
    }
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  // The area of the plane's bounding rectangle, width times length, in square metres.
  static float GetARPlaneArea(const ar::ARPlane& plane);

  // The index of child among parent's direct children; 0 when it is not one of them.
  static int GetChildNumber(const engine::Transform& parent, const engine::Transform& child);

  // Both present, the same size, and equal pair by pair once each is ordered by key.
  template <class Map>
  static bool ContentEquals(const Map* a, const Map* b) {
    if (!a || !b || a->size() != b->size()) return false;
    const auto byKey = [](const Map& map) {
      std::vector<const typename Map::value_type*> pairs;
      pairs.reserve(map.size());
      for (const auto& pair : map) pairs.push_back(&pair);
      std::ranges::sort(pairs, std::less<>{}, [](const auto* pair) -> const auto& { return pair->first; });
      return pairs;
    };
    const auto left = byKey(*a);
    const auto right = byKey(*b);
    return std::ranges::equal(left, right, [](const auto* x, const auto* y) {
      return x->first == y->first && x->second == y->second;
    });
  }
};

}  // namespace game
