// Every record the codec knows, from the codec's own table: a sample with every member set is
// written, read back and written again, and must come out the same. A record whose member list
// has a member that does not survive the trip (a lossy value, a hand-written part that reads
// another name than it writes) fails here under its own name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cctype>
#include <ostream>
#include <string>

#include "Scripts/Core/Data/Json/JsonRecordRegistry.h"
#include "helpers/EngineTest.h"

namespace game {
void PrintTo(const JsonRecordEntry& record, std::ostream* out) { *out << record.Name; }
}  // namespace game

namespace {

class RecordRoundTrip : public EngineTest, public ::testing::WithParamInterface<game::JsonRecordEntry> {};

TEST_P(RecordRoundTrip, WritingWhatWasReadGivesTheSameText) {
  const auto& record = GetParam();
  const std::string sample = record.SampleText();
  ASSERT_TRUE(nlohmann::json::parse(sample).is_object()) << sample;
  const auto rewritten = record.Rewrite(sample);
  ASSERT_TRUE(rewritten.has_value()) << "the sample does not read back: " << sample;
  EXPECT_EQ(*rewritten, sample);
}

std::string CaseName(const ::testing::TestParamInfo<game::JsonRecordEntry>& info) {
  std::string name;
  for (const char c : info.param.Name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, RecordRoundTrip, ::testing::ValuesIn(game::JsonRecords()), CaseName);

}  // namespace
