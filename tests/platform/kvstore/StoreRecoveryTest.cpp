// A settings file that cannot be used is reported, kept aside untouched, and replaced by an empty
// store; when no file can be used at all, the store lives in memory. Never a crash.
#include <string>
#include <ostream>
#include "StoreFolder.h"

namespace {

namespace fs = std::filesystem;
using kvstore::Store;

bool AnyReportHolds(const std::vector<std::string>& reports, const std::string& part) {
  return std::any_of(reports.begin(), reports.end(), [&](const auto& r) { return r.find(part) != std::string::npos; });
}

struct BadFile {
  const char* name;
  // Puts something unusable at the store's path.
  void (*make)(const fs::path& file);
};
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class StoreRecovery : public StoreFolder, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoreRecovery, AnUnusableFileIsSetAsideAndAnEmptyStoreReplacesIt) {
  GetParam().make(file());
  const bool wasFolder = fs::is_directory(file());
  const std::string original = wasFolder ? std::string() : ReadBytes(file());
  const fs::path aside = fs::path(file().string() + ".corrupt");
  {
    Store store = Open();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("value"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(file().string()), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("moved to " + aside.string()), std::string::npos) << reports[0];
    EXPECT_TRUE(store.SetInt("value", 5));
  }
  ASSERT_TRUE(fs::exists(aside));
  if (wasFolder) {
    EXPECT_TRUE(fs::is_directory(aside));
  } else {
    EXPECT_EQ(ReadBytes(aside), original) << "the bad file is kept as it was";
  }

  reports.clear();
  Store reopened = Open();
  EXPECT_EQ(reopened.GetInt("value", 0), 5) << "the replacement store persists";
  EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreRecovery,
    ::testing::Values(BadFile{"plain_text", [](const fs::path& f) { WriteBytes(f, "volume=0.5\nname=Ann\n"); }},
                      BadFile{"database_header_then_garbage",
                              [](const fs::path& f) {
                                WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(8192, '\xab'));
                              }},
                      BadFile{"truncated_store",
                              [](const fs::path& f) {
                                {
                                  Store store = Store::Open(f);
                                  for (int i = 0; i < 400; ++i)
                                    store.SetString("key" + std::to_string(i), std::string(200, 'v'));
                                }
                                const std::string whole = ReadBytes(f);
                                WriteBytes(f, whole.substr(0, whole.size() / 2));
                              }},
                      // A page spoilt while the program wrote, which the log left beside the file
                      // tells: a store whose last use did not end well is checked in full.
                      BadFile{"spoilt_page_after_a_crash",
                              [](const fs::path& f) {
                                {
                                  Store store = Store::Open(f);
                                  for (int i = 0; i < 400; ++i)
                                    store.SetString("key" + std::to_string(i), std::string(200, 'v'));
                                }
                                std::string whole = ReadBytes(f);
                                whole.replace(whole.size() / 2, 4096, std::string(4096, '\xab'));
                                WriteBytes(f, whole);
                                WriteBytes(fs::path(f.string() + "-wal"), "");
                              }},
                      BadFile{"folder_in_its_place", [](const fs::path& f) { fs::create_directories(f / "inner"); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreFolder, AFileSetAsideEarlierIsNeverOverwritten) {
  WriteBytes(file(), "first bad file");
  { Store store = Open(); }
  WriteBytes(file(), "second bad file");
  { Store store = Open(); }

  EXPECT_EQ(ReadBytes(file().string() + ".corrupt"), "first bad file");
  EXPECT_EQ(ReadBytes(file().string() + ".corrupt.2"), "second bad file");
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(StoreFolder, WithoutAUsableFolderTheStoreLivesInMemory) {
  // A regular file where the store's folder should be: nothing can be created beneath it.
  WriteBytes(dir / "blocked", "not a folder");
  const fs::path unreachable = dir / "blocked" / "prefs.sqlite3";

  Store store = Open(unreachable);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(AnyReportHolds(reports, "in memory")) << (reports.empty() ? "no report" : reports[0]);
  EXPECT_TRUE(store.SetString("k", "v"));
  EXPECT_EQ(store.GetString("k", "-"), "v");
  EXPECT_EQ(ReadBytes(dir / "blocked"), "not a folder");
}

TEST_F(StoreFolder, AMissingFolderIsCreated) {
  const fs::path nested = dir / "a" / "b" / "prefs.sqlite3";
  { Open(nested).SetInt("k", 1); }
  EXPECT_EQ(Open(nested).GetInt("k", 0), 1);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
