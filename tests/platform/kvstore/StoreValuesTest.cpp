// Values by kind: round trips through a file, kind mismatches, deletes, and commit of each write,
// which outlives the program killed right after it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <cmath>
#include <cstdint>
#include <limits>

#include "StoreFolder.h"

namespace {

using kvstore::Store;

using StoreValues = StoreFolder;

TEST_F(StoreValues, EveryKindSurvivesClosingAndReopeningTheFile) {
  const std::string injection = "x'); DROP TABLE kv; --";
  const std::string withNul("a\0b", 3);
  {
    Store store = Open();
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.file(), file());
    EXPECT_TRUE(store.SetInt("min", std::numeric_limits<std::int32_t>::min()));
    EXPECT_TRUE(store.SetInt("max", std::numeric_limits<std::int32_t>::max()));
    EXPECT_TRUE(store.SetFloat("tenth", 0.1f));
    EXPECT_TRUE(store.SetFloat("minus_infinity", -std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(store.SetString("unicode", "Grüße, 星"));
    EXPECT_TRUE(store.SetString("with_nul", withNul));
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_TRUE(store.SetString("", "empty key"));
    EXPECT_TRUE(store.SetString(injection, "kept"));
  }
  ASSERT_TRUE(std::filesystem::exists(file()));

  Store store = Open();
  EXPECT_EQ(store.GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.GetFloat("tenth", 0.0f), 0.1f);
  EXPECT_EQ(store.GetFloat("minus_infinity", 0.0f), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0.0f)));
  EXPECT_EQ(store.GetString("unicode", "-"), "Grüße, 星");
  EXPECT_EQ(store.GetString("with_nul", "-"), withNul);
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "-"), "");
  EXPECT_EQ(store.GetString("", "-"), "empty key");
  EXPECT_EQ(store.GetString(injection, "-"), "kept");
  EXPECT_EQ(store.GetInt("min", 0), std::numeric_limits<std::int32_t>::min()) << "the table is still there";
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// Written with one kind, read with each: only the same kind gives the value, the others the default.
struct KindCase {
  const char* kind;
  void (*write)(Store&);
  bool readsAsInt;
  bool readsAsFloat;
  bool readsAsText;
};
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.kind; }

class KindMismatch : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindMismatch, ReadsOfAnotherKindGiveTheDefaultButTheKeyIsThere) {
  const KindCase& c = GetParam();
  std::vector<std::string> reports;
  Store store = Store::OpenInMemory([&](const std::string& m) { reports.push_back(m); });
  c.write(store);

  EXPECT_TRUE(store.HasKey("k"));
  EXPECT_EQ(store.GetInt("k", -1), c.readsAsInt ? 7 : -1);
  EXPECT_EQ(store.GetFloat("k", -1.5f), c.readsAsFloat ? 7.5f : -1.5f);
  EXPECT_EQ(store.GetString("k", "default"), c.readsAsText ? "7" : "default");
  EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindMismatch,
    ::testing::Values(KindCase{"int", [](Store& s) { s.SetInt("k", 7); }, true, false, false},
                      KindCase{"float", [](Store& s) { s.SetFloat("k", 7.5f); }, false, true, false},
                      KindCase{"text", [](Store& s) { s.SetString("k", "7"); }, false, false, true},
                      // The last write decides the kind.
                      KindCase{"int_then_text",
                               [](Store& s) {
                                 s.SetInt("k", 7);
                                 s.SetString("k", "7");
                               },
                               false, false, true},
                      KindCase{"text_then_float",
                               [](Store& s) {
                                 s.SetString("k", "7");
                                 s.SetFloat("k", 7.5f);
                               },
                               false, true, false}),
    [](const auto& p) { return std::string(p.param.kind); });

TEST(StoreInMemory, MissingKeysGiveTheDefaultAndStoresAreIndependent) {
  Store a = Store::OpenInMemory();
  Store b = Store::OpenInMemory();
  EXPECT_FALSE(a.IsPersistent());
  EXPECT_TRUE(a.file().empty());

  EXPECT_FALSE(a.HasKey("k"));
  EXPECT_EQ(a.GetInt("k", 3), 3);
  EXPECT_EQ(a.GetFloat("k", 3.5f), 3.5f);
  EXPECT_EQ(a.GetString("k", "three"), "three");

  a.SetInt("k", 1);
  EXPECT_EQ(a.GetInt("k", 0), 1);
  EXPECT_FALSE(b.HasKey("k"));
}

TEST_F(StoreValues, DeletesTakeOnlyTheirKeysAndLast) {
  {
    Store store = Open();
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "3");
    EXPECT_TRUE(store.DeleteKey("b"));
    EXPECT_TRUE(store.DeleteKey("never_written"));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
  }
  {
    Store store = Open();
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("after", 4);
  }
  Store store = Open();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetInt("after", 0), 4) << "the store still takes writes after emptying";
  EXPECT_TRUE(reports.empty());
}

TEST_F(StoreValues, EachWriteIsCommittedAtOnce) {
  Store writer = Open();
  writer.SetString("k", "first");
  // A second connection only sees what the first has committed.
  Store reader = Open();
  EXPECT_EQ(reader.GetString("k", "-"), "first");
  writer.SetString("k", "second");
  EXPECT_EQ(reader.GetString("k", "-"), "second");
  writer.DeleteKey("k");
  EXPECT_FALSE(reader.HasKey("k"));
  EXPECT_TRUE(reports.empty());
}

TEST_F(StoreValues, EachWriteOutlivesTheProgramKilledRightAfterIt) {
  {
    Store before = Open();
    before.SetString("gone", "soon");
    before.SetInt("kept", 1);
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No destructor, no close: the process ends the moment the last call returns.
    Store store = Open();
    store.SetString("session", "ticket");
    store.SetInt("kept", 2);
    store.DeleteKey("gone");
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  Store after = Open();
  EXPECT_EQ(after.GetString("session", "-"), "ticket");
  EXPECT_EQ(after.GetInt("kept", 0), 2);
  EXPECT_FALSE(after.HasKey("gone"));
  EXPECT_TRUE(reports.empty());
}

}  // namespace
