/*
 * Works out how many cores this process may use: the smaller of its affinity mask and its cgroup
 * CPU quota, never below one. UsableCoresOfThisProcess gathers both figures and UsableCores
 * combines them. An absent quota travels as nullopt and leaves the affinity count to decide.
 */
#include "server/CpuBudget.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace server {

// cgroup v1 writes a quota of -1 for no limit, which ends here as nullopt.
std::optional<double> QuotaCoresFromCfs(long long quotaMicros, long long periodMicros) {
  if (quotaMicros <= 0 || periodMicros <= 0) return std::nullopt;
  return static_cast<double>(quotaMicros) / static_cast<double>(periodMicros);
}

// "150000 100000" gives 1.5 cores; "max 100000" means no limit.
std::optional<double> QuotaCoresFromCpuMax(const std::string& cpuMax) {
  std::istringstream in(cpuMax);
  std::string quota;
  long long period = 0;
  if (!(in >> quota >> period) || quota == "max") return std::nullopt;
  try {
    std::size_t used = 0;
    const long long micros = std::stoll(quota, &used);
    if (used != quota.size()) return std::nullopt;
    return QuotaCoresFromCfs(micros, period);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int UsableCores(int affinityCores, std::optional<double> quotaCores) {
  int cores = std::max(1, affinityCores);
  // Rounded up, so a quota of 1.5 on 8 cores gives 2, and 0.5 gives 1.
  if (quotaCores && *quotaCores > 0) cores = std::min(cores, static_cast<int>(std::ceil(*quotaCores)));
  return std::max(1, cores);
}

namespace {

int AffinityCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
  // This may be 0 when unknown; UsableCores raises it to 1.
  return static_cast<int>(std::thread::hardware_concurrency());
}

std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<double> QuotaCores() {
  // Once cpu.max can be read its answer is final, even when it is "max"; the v1 files are tried
  // only without it.
  if (const auto cpuMax = ReadFile("/sys/fs/cgroup/cpu.max")) return QuotaCoresFromCpuMax(*cpuMax);
  for (const std::string folder : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
    const auto quota = ReadFile((folder + "/cpu.cfs_quota_us").c_str());
    const auto period = ReadFile((folder + "/cpu.cfs_period_us").c_str());
    if (!quota || !period) continue;
    try {
      return QuotaCoresFromCfs(std::stoll(*quota), std::stoll(*period));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

int UsableCoresOfThisProcess() { return UsableCores(AffinityCores(), QuotaCores()); }

}  // namespace server
