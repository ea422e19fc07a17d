#pragma once
// The reader and writer of a record made from its member list (see JsonRecord.h). Included by the
// record's .cpp, which says ORBITSNARE_JSON_RECORD_CODEC(Type) in the record's namespace.
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonRecordRegistry.h"

namespace game::json_detail {

template <class T>
bool ReadRecord(const JsonValue& json, T& out, JsonReadError& error) {
  JsonObjectReader reader(json, error);
  if (!reader.Ok()) return false;
  Members(reader, out);
  return reader.Ok();
}

template <class T>
JsonOut WriteRecord(const T& value) {
  JsonObjectWriter writer;
  Members(writer, value);
  return writer.Done();
}

}  // namespace game::json_detail

#define ORBITSNARE_JSON_RECORD_CODEC(Type)                                                \
  bool JsonRead(const ::game::JsonValue& json, Type& out, ::game::JsonReadError& error) { \
    return ::game::json_detail::ReadRecord(json, out, error);                             \
  }                                                                                       \
  ::game::JsonOut JsonWrite(const Type& value) { return ::game::json_detail::WriteRecord(value); } \
  ORBITSNARE_JSON_ROUND_TRIP(Type)
