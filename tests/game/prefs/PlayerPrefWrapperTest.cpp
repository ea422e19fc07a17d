// The settings encodings (booleans as 1/0, arrays as JSON text), array mends, and the run's store.
#include <locale>

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"
#include "Scripts/Core/Utils/PlayerPrefArrays.h"
#include "helpers/EngineTest.h"

namespace {

using game::PlayerPrefWrapper;

using PlayerPrefWrapperTest = EngineTest;

TEST_F(PlayerPrefWrapperTest, BooleansAreTheIntegersOneAndZero) {
  PlayerPrefWrapper::SetBool("on", true);
  PlayerPrefWrapper::SetBool("off", false);
  EXPECT_EQ(PlayerPrefWrapper::GetInt("on", -1), 1);
  EXPECT_EQ(PlayerPrefWrapper::GetInt("off", -1), 0);
  EXPECT_TRUE(PlayerPrefWrapper::GetBool("on"));
  EXPECT_FALSE(PlayerPrefWrapper::GetBool("off", true));

  PlayerPrefWrapper::SetInt("two", 2);
  EXPECT_FALSE(PlayerPrefWrapper::GetBool("two", true)) << "only 1 reads as true";
  EXPECT_TRUE(PlayerPrefWrapper::GetBool("missing", true));
  EXPECT_FALSE(PlayerPrefWrapper::GetBool("missing", false));
}

// The element type of the recorded hubs, as the settings keep it.
struct Record {
  std::string Item1;
  int Item2 = 0;
  std::string Item3;
  bool operator==(const Record&) const = default;
};
void Members(auto& visit, game::RecordOf<Record> auto& r) {
  visit("Item1", r.Item1);
  visit("Item2", r.Item2);
  visit("Item3", r.Item3);
}
ORBITSNARE_JSON_RECORD(Record)
ORBITSNARE_JSON_RECORD_CODEC(Record)

TEST_F(PlayerPrefWrapperTest, ArraysAreOneCompactJsonText) {
  PlayerPrefWrapper::SetArray("ints", std::vector<int>{1, 2, 3});
  EXPECT_EQ(PlayerPrefWrapper::GetString("ints"), "[1,2,3]");
  EXPECT_EQ(PlayerPrefWrapper::GetArray<int>("ints"), (std::vector<int>{1, 2, 3}));

  const std::vector<Record> hubs{{"u8vxn3k2", 2, "2027-01-01T10:00:00Z"}};
  PlayerPrefWrapper::SetArray("Recorded_Hubs", hubs);
  EXPECT_EQ(PlayerPrefWrapper::GetString("Recorded_Hubs"),
            R"([{"Item1":"u8vxn3k2","Item2":2,"Item3":"2027-01-01T10:00:00Z"}])");
  EXPECT_EQ(PlayerPrefWrapper::GetArray<Record>("Recorded_Hubs"), hubs);

  PlayerPrefWrapper::SetArray("empty", std::vector<int>{});
  EXPECT_EQ(PlayerPrefWrapper::GetString("empty"), "[]");
  EXPECT_EQ(PlayerPrefWrapper::GetArray<int>("empty"), std::vector<int>{});
}

TEST_F(PlayerPrefWrapperTest, AMissingArrayReadsTheDefaultText) {
  EXPECT_EQ(PlayerPrefWrapper::GetArray<int>("missing"), std::nullopt);
  EXPECT_EQ(PlayerPrefWrapper::GetArray<int>("missing", "null"), std::nullopt);
  EXPECT_EQ(PlayerPrefWrapper::GetArray<int>("missing", "[4,5]"), (std::vector<int>{4, 5}));
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

// A stored text that is no array of the element type: logged, the key deleted, the default read.
class BadStoredArray : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadStoredArray, IsLoggedDeletedAndTheDefaultIsRead) {
  PlayerPrefWrapper::SetString("Recorded_Hubs", GetParam());
  EXPECT_EQ(PlayerPrefWrapper::GetArray<Record>("Recorded_Hubs", "[]"), std::vector<Record>{});
  EXPECT_TRUE(log.ContainsPart("[PlayerPrefWrapper] The value of Recorded_Hubs is not a valid array"));
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("Recorded_Hubs"));

  log.Clear();
  EXPECT_EQ(PlayerPrefWrapper::GetArray<Record>("Recorded_Hubs"), std::nullopt);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0) << "once deleted, the key reads as missing";
}

INSTANTIATE_TEST_SUITE_P(Texts, BadStoredArray,
                         ::testing::Values("[{\"Item1\":\"a\",", "not json", "{\"Item1\":\"a\"}",
                                           "[{\"Item1\":7,\"Item2\":2,\"Item3\":\"x\"}]", "[1,2]"));

TEST_F(PlayerPrefWrapperTest, ABadDefaultTextIsLoggedAndGivesNoArray) {
  EXPECT_EQ(PlayerPrefWrapper::GetArray<int>("missing", "[1,"), std::nullopt);
  EXPECT_TRUE(log.ContainsPart("[PlayerPrefWrapper] The default of missing is not a valid array"));
}

TEST_F(PlayerPrefWrapperTest, AnArrayWithoutJsonTextKeepsTheStoredValue) {
  PlayerPrefWrapper::SetArray("names", std::vector<std::string>{"Ann"});
  PlayerPrefWrapper::SetArray("names", std::vector<std::string>{"\xff\xfe"});
  EXPECT_TRUE(log.ContainsPart("[PlayerPrefWrapper] Cannot store names as JSON"));
  EXPECT_EQ(PlayerPrefWrapper::GetString("names"), "[\"Ann\"]");
}

TEST_F(PlayerPrefWrapperTest, DeleteKeysTakesTheListedKeysThatExist) {
  for (const char* key : {"a", "b", "c"}) PlayerPrefWrapper::SetInt(key, 1);
  PlayerPrefWrapper::DeleteKeys({"a", "never_set", "c"});
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("a"));
  EXPECT_TRUE(PlayerPrefWrapper::HasKey("b"));
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("c"));
  PlayerPrefWrapper::DeleteKey("never_set");
  PlayerPrefWrapper::DeleteAll();
  EXPECT_FALSE(PlayerPrefWrapper::HasKey("b"));
}

// A device whose locale writes a decimal comma.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(PlayerPrefWrapperTest, NumbersDoNotDependOnTheDevicesLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  PlayerPrefWrapper::SetArray("floats", std::vector<float>{0.5f, 0.25f});
  PlayerPrefWrapper::SetFloat("volume", 0.3f);
  const std::string text = PlayerPrefWrapper::GetString("floats");
  const auto floats = PlayerPrefWrapper::GetArray<float>("floats");
  const float volume = PlayerPrefWrapper::GetFloat("volume");
  std::locale::global(previous);

  EXPECT_EQ(text, "[0.5,0.25]");
  EXPECT_EQ(floats, (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(volume, 0.3f);
}

}  // namespace
