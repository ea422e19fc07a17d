#pragma once
// The reader and writer of a record made from its member list (see JsonRecord.h). Included by the
// record's .cpp, which says ORBITSNARE_JSON_RECORD_CODEC(Type) in the record's namespace.
#include "protocol/JsonCodec.h"
#include "protocol/JsonRecordRegistry.h"

namespace protocol::json_detail {

template <class T>
bool ReadRecord(const JsonValue& json, T& out, JsonReadError& error) {
  JsonObjectReader reader(json, error);
  if (!reader.Ok()) return false;
  Members(reader, out);
  return reader.Finish();
}

template <class T>
JsonOut WriteRecord(const T& value) {
  JsonObjectWriter writer;
  Members(writer, value);
  return writer.Done();
}

}  // namespace protocol::json_detail

#define ORBITSNARE_JSON_RECORD_CODEC(Type)                                                          \
  bool JsonRead(const ::protocol::JsonValue& json, Type& out, ::protocol::JsonReadError& error) {     \
    return ::protocol::json_detail::ReadRecord(json, out, error);                                     \
  }                                                                                                 \
  ::protocol::JsonOut JsonWrite(const Type& value) { return ::protocol::json_detail::WriteRecord(value); } \
  std::string ToJsonText(const Type& value) { return ::protocol::ToJsonText<Type>(value); }          \
  ORBITSNARE_JSON_ROUND_TRIP(Type)
