/*
 * Keeps one process-wide list of record entries, which AddJsonRecord extends and JsonRecords
 * exposes for reading.
 */
#include "protocol/JsonRecordRegistry.h"

namespace protocol {

namespace {
std::vector<JsonRecordEntry>& Entries() {
  // Created on first use, so a registration made during static initialisation finds the list ready
  // whatever the order of the files.
  static std::vector<JsonRecordEntry> entries;
  return entries;
}
}  // namespace

const std::vector<JsonRecordEntry>& JsonRecords() { return Entries(); }

bool AddJsonRecord(JsonRecordEntry entry) {
  Entries().push_back(std::move(entry));
  return true;
}

}  // namespace protocol
