#pragma once
// What a record's header needs to take part in the JSON codec, without the JSON library itself.
// A record lists its members once, in a `Members` function beside it; the codec reads and writes
// the record through that one list:
//
//   struct PlayerStats { int Level = 0; float MaxHP = 0; };
//   void Members(auto& visit, RecordOf<PlayerStats> auto& r) {
//     visit("Level", r.Level);
//     visit("MaxHP", r.MaxHP);
//   }
//   ORBITSNARE_JSON_RECORD(PlayerStats)         // in the header, in the record's namespace
//   ORBITSNARE_JSON_RECORD_CODEC(PlayerStats)   // in its .cpp (JsonRecordCodec.h), same namespace
//
// The header line declares the record's reader and writer in the record's own namespace, so that
// every caller finds them by argument-dependent lookup; the .cpp line defines them from the member
// list and enters the record in the round-trip table of the tests. A record read or written
// without its .cpp line fails to link.
#include <nlohmann/json_fwd.hpp>
#include <type_traits>

#include "Scripts/Core/Data/Json/EnumInfo.h"

namespace game {

using JsonValue = nlohmann::json;        // what is read (engine::ParseJson and the assets give it)
using JsonOut = nlohmann::ordered_json;  // what is written: members stay in the order of the list

class JsonReadError;

// The record itself when reading, the record made const when writing.
template <class R, class T>
concept RecordOf = std::is_same_v<std::remove_const_t<R>, T>;

// The base part of a record, as const as the record: `Members(visit, AsBase<Base>(r))`.
template <class Base, class R>
auto& AsBase(R& record) {
  if constexpr (std::is_const_v<R>) return static_cast<const Base&>(record);
  else return static_cast<Base&>(record);
}

// Adapters for a member that the plain codec of its type would read otherwise:
//   visit("HP", NullKeepsDefault(r.HP));   // a null leaves the member as it is
template <class T>
struct NullKeepsDefaultMember {
  T& Value;
};
template <class T>
NullKeepsDefaultMember<T> NullKeepsDefault(T& value) {
  return {value};
}

}  // namespace game

#define ORBITSNARE_JSON_RECORD(Type)                                                  \
  bool JsonRead(const ::game::JsonValue& json, Type& out, ::game::JsonReadError& error); \
  ::game::JsonOut JsonWrite(const Type& value);
