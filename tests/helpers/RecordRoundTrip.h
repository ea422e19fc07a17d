#pragma once
// Every record in the codec's own table, for the round-trip test of a test program (include it in
// one file of the program): a sample with every member set is written, read back and written again,
// and must come out the same. A record whose member list has a member that does not survive the
// trip (a lossy value, a hand-written part that reads another name than it writes) fails here under
// its own name. The table holds the records linked into the program.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "protocol/JsonRecordRegistry.h"

namespace protocol {
inline void PrintTo(const JsonRecordEntry& record, std::ostream* out) { *out << record.Name; }
}  // namespace protocol

namespace {

class RecordRoundTrip : public ::testing::TestWithParam<protocol::JsonRecordEntry> {};

TEST_P(RecordRoundTrip, WritingWhatWasReadGivesTheSameText) {
  const auto& record = GetParam();
  const std::string sample = record.SampleText();
  std::string why;
  const auto rewritten = record.Rewrite(sample, &why);
  ASSERT_TRUE(rewritten.has_value()) << "the sample does not read back (" << why << "): " << sample;
  EXPECT_EQ(*rewritten, sample);
}

// Records of the game and of the contract may share a name (CatalogItem): the later ones are numbered.
std::string RecordCaseName(const ::testing::TestParamInfo<protocol::JsonRecordEntry>& info) {
  std::string name;
  for (const char c : info.param.Name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  int earlier = 0;
  for (std::size_t i = 0; i < info.index; ++i) earlier += protocol::JsonRecords()[i].Name == info.param.Name;
  return earlier ? name + "_" + std::to_string(earlier + 1) : name;
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, RecordRoundTrip, ::testing::ValuesIn(protocol::JsonRecords()), RecordCaseName);

}  // namespace
