#pragma once
// The table of every record the codec knows, for the round-trip test: each record's .cpp enters
// its record (ORBITSNARE_JSON_RECORD_CODEC does it, ORBITSNARE_JSON_ROUND_TRIP for a record whose
// reader and writer are written by hand). An entry writes a sample of the record with every member
// set, and reads a text back into the record to write it again.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonSample.h"
#include "Scripts/Core/Data/Json/JsonText.h"

namespace game {

struct JsonRecordEntry {
  std::string Name;
  std::string (*SampleText)();
  std::optional<std::string> (*Rewrite)(const std::string& text);  // none when the text does not read
};

const std::vector<JsonRecordEntry>& JsonRecords();
bool AddJsonRecord(JsonRecordEntry entry);

template <class T>
bool AddJsonRecord(std::string name) {
  return AddJsonRecord(JsonRecordEntry{
      std::move(name),
      [] { return ToJsonText(JsonSample<T>()); },
      [](const std::string& text) -> std::optional<std::string> {
        const auto record = FromJsonText<T>(text, "the sample");
        if (!record) return std::nullopt;
        return ToJsonText(*record);
      },
  });
}

}  // namespace game

#define ORBITSNARE_JSON_CONCAT_INNER(a, b) a##b
#define ORBITSNARE_JSON_CONCAT(a, b) ORBITSNARE_JSON_CONCAT_INNER(a, b)
#define ORBITSNARE_JSON_ROUND_TRIP(Type)                                             \
  [[maybe_unused]] static const bool ORBITSNARE_JSON_CONCAT(jsonRecordAdded, __COUNTER__) = \
      ::game::AddJsonRecord<Type>(#Type);
