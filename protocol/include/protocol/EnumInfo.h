#pragma once
// Names of the enumerations that travel as integers. Every such enumeration counts from 0 without
// gaps, so its names in value order also say which integers are defined: the codec refuses any
// other number instead of storing a value no switch expects.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// Specialised beside each enumeration, in this namespace:
//   template <> struct EnumInfo<HubState> {
//     static constexpr std::string_view TypeName = "HubState";
//     static constexpr std::array<std::string_view, 4> Names{"Normal", ...};
//   };
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = requires {
  EnumInfo<E>::TypeName;
  EnumInfo<E>::Names;
};

template <NamedEnum E>
constexpr bool IsDefinedEnumValue(long long raw) {
  return raw >= 0 && raw < static_cast<long long>(EnumInfo<E>::Names.size());
}

// The value's name, or its number for a value outside the enumeration.
template <NamedEnum E>
std::string EnumName(E value) {
  const auto raw = static_cast<long long>(value);
  if (!IsDefinedEnumValue<E>(raw)) return std::to_string(raw);
  return std::string(EnumInfo<E>::Names[static_cast<std::size_t>(raw)]);
}

// The value of a name, spelled exactly.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumInfo<E>::Names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace protocol
