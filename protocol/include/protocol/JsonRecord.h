#pragma once
// What a record's header needs to take part in the contract's JSON codec, without the JSON library
// itself. A record lists its members once, in a `Members` function beside it; the codec reads and
// writes the record through that one list, on both sides of the wire:
//
//   struct LoginResult { std::string PlayFabId; bool NewlyCreated = false; };
//   void Members(auto& visit, RecordOf<LoginResult> auto& r) {
//     visit("PlayFabId", r.PlayFabId, kRequired);
//     visit("NewlyCreated", r.NewlyCreated);
//   }
//   ORBITSNARE_JSON_RECORD(LoginResult)         // in the header, in the record's namespace
//   ORBITSNARE_JSON_RECORD_CODEC(LoginResult)   // in its .cpp (JsonRecordCodec.h), same namespace
//
// The header line declares the record's reader, writer and compact text (ToJsonText) in the
// record's own namespace, so that every caller finds them by argument-dependent lookup, and one
// that only wants the text needs no JSON library; the .cpp line defines them from the member list
// and enters the record in the round-trip table of the tests. A record read or written without its
// .cpp line fails to link.
//
// After a member's name and field come its rules, when it has any: what a reader refuses and what
// a writer leaves out (below). A reader applies them whatever its options (JsonCodec.h).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/DateTime.h"
#include "protocol/EnumInfo.h"

namespace protocol {

using JsonValue = nlohmann::json;        // what is read
using JsonOut = nlohmann::ordered_json;  // what is written: members stay in the order of the list

class JsonReadError;
class RawJson;  // RawJson.h

// The record itself when reading, the record made const when writing.
template <class R, class T>
concept RecordOf = std::is_same_v<std::remove_const_t<R>, T>;

// The base part of a record, as const as the record: `Members(visit, AsBase<Base>(r))`.
template <class Base, class R>
auto& AsBase(R& record) {
  if constexpr (std::is_const_v<R>) return static_cast<const Base&>(record);
  else return static_cast<Base&>(record);
}

// ---- member rules ----

// Must be there: an absent or null member is refused, and so is an empty text.
struct RequiredRule {};
inline constexpr RequiredRule kRequired{};

// Left out when written while empty: an empty text, list or map, or an optional holding nothing.
struct OmittedWhenEmptyRule {};
inline constexpr OmittedWhenEmptyRule kOmittedWhenEmpty{};

// The longest text, in bytes, of a text member or of each text of a list or map. Without it a
// reader's own bound holds (JsonReadOptions::maxTextBytes).
struct MaxBytes {
  std::size_t bytes;
};
inline constexpr MaxBytes kAnyLength{std::numeric_limits<std::size_t>::max()};

// The most entries of a list or map member.
struct MaxItems {
  std::size_t items;
};

// The smallest and largest value of a number member (or of each number of a list).
struct Range {
  double min;
  double max;
};

// ---- the codec's values and templates (defined in JsonCodec.h and JsonCodec.cpp) ----
// Declared here so that code reading or writing through a record's header finds them; reading or
// writing a list, a map, an optional value or an enumeration still takes JsonCodec.h, where the
// templates are defined.


bool JsonRead(const JsonValue& json, bool& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, int& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, std::int64_t& out, JsonReadError& error);
// Any number that rounds to a finite float: the float's largest value as written reads back.
bool JsonRead(const JsonValue& json, float& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, double& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, std::string& out, JsonReadError& error);  // null reads as "" (see nullIsAbsent)
bool JsonRead(const JsonValue& json, UtcTime& out, JsonReadError& error);      // DateTime.h
bool JsonRead(const JsonValue& json, RawJson& out, JsonReadError& error);      // any value

JsonOut JsonWrite(bool value);
JsonOut JsonWrite(int value);
JsonOut JsonWrite(std::int64_t value);
JsonOut JsonWrite(float value);  // the float's shortest text: 0.4f is written 0.4
JsonOut JsonWrite(double value);
JsonOut JsonWrite(const std::string& value);
JsonOut JsonWrite(UtcTime value);
JsonOut JsonWrite(const RawJson& value);

template <class T>
bool JsonRead(const JsonValue& json, std::optional<T>& out, JsonReadError& error);
template <class T>
bool JsonRead(const JsonValue& json, std::vector<T>& out, JsonReadError& error);
template <class K, class V>
bool JsonRead(const JsonValue& json, std::map<K, V>& out, JsonReadError& error);
template <NamedEnum E>
bool JsonRead(const JsonValue& json, E& out, JsonReadError& error);

template <class T>
JsonOut JsonWrite(const std::optional<T>& value);
template <class T>
JsonOut JsonWrite(const std::vector<T>& value);
template <class K, class V>
JsonOut JsonWrite(const std::map<K, V>& value);
template <NamedEnum E>
JsonOut JsonWrite(E value);

// A record (or any value of the codec) as compact JSON text; a record's own is declared by its
// header line (below).
template <class T>
std::string ToJsonText(const T& record);

// ---- adapters ----

// A member that the plain codec of its type would read otherwise goes through an adapter: a struct
// holding a reference to the member, with JsonRead and JsonWrite overloads of its own.
//   visit("HP", NullKeepsDefault(r.HP));   // a null leaves the member as it is
template <class T>
struct NullKeepsDefaultMember {
  T& Value;
};
template <class T>
NullKeepsDefaultMember<T> NullKeepsDefault(T& value) {
  return {value};
}

}  // namespace protocol

#define ORBITSNARE_JSON_RECORD(Type)                                                          \
  bool JsonRead(const ::protocol::JsonValue& json, Type& out, ::protocol::JsonReadError& error); \
  ::protocol::JsonOut JsonWrite(const Type& value);                                             \
  std::string ToJsonText(const Type& value);
