#pragma once
// Layers are the scene object's layer numbers 0..31; a mask has one bit per layer.
#include <cstdint>

namespace physics {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
constexpr bool InMask(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0; }

// Whether a query reports trigger colliders; they do by default, as ordinary colliders do.
enum class QueryTriggers { Collide, Ignore };

}  // namespace physics
