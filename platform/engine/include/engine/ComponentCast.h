#pragma once
// A component's exact type as a small number, and the cast to any of its classes by that number:
// whether components of one exact type are a T, and where their T part lies, is found by
// dynamic_cast once per type and then read from a table, so that lookups by type compare numbers
// instead of walking type information.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Component.h"

namespace engine::detail {

// 1, 2, ...: 0 is no type.
std::uint32_t NewComponentTypeId();
// Ids handed out so far, plus one.
std::uint32_t ComponentTypeIdEnd();
// Moves on each time a type that had no live component in an engine gets one, and when another
// engine becomes the current one: while it stands, a type found without components still has none.
std::uint64_t TypesGainedStamp();

template <class T>
std::uint32_t ComponentTypeId() {
  static const std::uint32_t id = NewComponentTypeId();
  return id;
}

template <class T>
T* ComponentCast(Component& c) {
  constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
  constexpr std::ptrdiff_t kNotT = kUnknown + 1;
  static std::vector<std::ptrdiff_t> offsets;  // by exact type id: where T lies from the Component
  const std::uint32_t id = c.typeId();
  if (id == 0) return dynamic_cast<T*>(&c);
  if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
  std::ptrdiff_t& offset = offsets[id];
  if (offset == kUnknown) {
    T* t = dynamic_cast<T*>(&c);
    offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&c) : kNotT;
  }
  return offset == kNotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + offset);
}

}  // namespace engine::detail
