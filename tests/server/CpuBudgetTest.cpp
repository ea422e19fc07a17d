// The serving threads' default: the cores the affinity allows, capped by a CPU quota.
#include "server/CpuBudget.h"

#include <gtest/gtest.h>

namespace {

TEST(CpuBudgetTest, AffinityCappedByTheQuotaRoundedUp) {
  struct Case {
    int affinity;
    std::optional<double> quota;
    int cores;
  };
  const Case cases[] = {
      {15, std::nullopt, 15},  // no quota: the affinity alone
      {1, std::nullopt, 1},    // pinned to one core
      {15, 2.0, 2},            // a quota of two cores on a large machine
      {15, 1.5, 2},            // a part of a core still gets a thread
      {15, 0.25, 1},
      {4, 8.0, 4},             // a quota above the allowed CPUs does not add any
      {0, std::nullopt, 1},    // an affinity that could not be read still serves
      {8, 0.0, 8},             // no usable quota reads as none
  };
  for (const auto& c : cases)
    EXPECT_EQ(server::UsableCores(c.affinity, c.quota), c.cores)
        << "affinity " << c.affinity << ", quota " << (c.quota ? std::to_string(*c.quota) : "none");
}

TEST(CpuBudgetTest, ReadsTheQuotaFilesOfBothCgroupVersions) {
  EXPECT_EQ(server::QuotaCoresFromCpuMax("max 100000\n"), std::nullopt);
  EXPECT_EQ(server::QuotaCoresFromCpuMax("150000 100000\n"), 1.5);
  EXPECT_EQ(server::QuotaCoresFromCpuMax("200000 50000"), 4.0);
  for (const char* bad : {"", "junk", "12x 100000", "100000", "-1 100000", "100000 0"})
    EXPECT_EQ(server::QuotaCoresFromCpuMax(bad), std::nullopt) << bad;
  EXPECT_EQ(server::QuotaCoresFromCfs(-1, 100000), std::nullopt);  // v1: no quota
  EXPECT_EQ(server::QuotaCoresFromCfs(300000, 100000), 3.0);
}

}  // namespace
