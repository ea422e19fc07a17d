#pragma once
// The table of every record the codec knows, for the round-trip tests: each record's .cpp enters
// its record (ORBITSNARE_JSON_RECORD_CODEC does it, ORBITSNARE_JSON_ROUND_TRIP for a record whose
// reader and writer are written by hand). An entry writes a sample of the record with every member
// set, and reads a text back into the record to write it again.
#include <optional>
#include <string>
#include <vector>

#include "protocol/JsonCodec.h"
#include "protocol/JsonSample.h"

namespace protocol {

struct JsonRecordEntry {
  std::string Name;
  std::string (*SampleText)();
  // The text read and written again; none, with the reason in *why, when it does not read.
  std::optional<std::string> (*Rewrite)(const std::string& text, std::string* why);
};

const std::vector<JsonRecordEntry>& JsonRecords();
bool AddJsonRecord(JsonRecordEntry entry);

template <class T>
bool AddJsonRecord(std::string name) {
  return AddJsonRecord(JsonRecordEntry{
      std::move(name),
      [] { return ToJsonText(JsonSample<T>()); },
      [](const std::string& text, std::string* why) -> std::optional<std::string> {
        T record{};
        JsonReadError error;
        if (!JsonRead(JsonValue::parse(text), record, error)) {
          if (why) *why = error.Text();
          return std::nullopt;
        }
        return ToJsonText(record);
      },
  });
}

}  // namespace protocol

#define ORBITSNARE_JSON_CONCAT_INNER(a, b) a##b
#define ORBITSNARE_JSON_CONCAT(a, b) ORBITSNARE_JSON_CONCAT_INNER(a, b)
#define ORBITSNARE_JSON_ROUND_TRIP(Type)                                             \
  [[maybe_unused]] static const bool ORBITSNARE_JSON_CONCAT(jsonRecordAdded, __COUNTER__) = \
      ::protocol::AddJsonRecord<Type>(#Type);
