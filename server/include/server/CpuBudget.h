#pragma once
// How many cores this process may use: the CPUs its affinity allows, capped by a container's CPU
// quota (cgroup v2 cpu.max, or v1 cfs_quota_us/cfs_period_us) where one is set. The HTTP front
// serves with one thread per such core: more threads than cores only queue behind each other.
#include <optional>
#include <string>

namespace server {

// The cores a quota grants (quota / period), or none for no quota: cgroup v2 "max 100000" or
// "150000 100000"; v1 reads quota -1 for none.
std::optional<double> QuotaCoresFromCpuMax(const std::string& cpuMax);
std::optional<double> QuotaCoresFromCfs(long long quotaMicros, long long periodMicros);

// The rule, on given inputs: the affinity's count, lowered to the quota rounded up; at least 1.
int UsableCores(int affinityCores, std::optional<double> quotaCores);

// The rule on this process: sched_getaffinity and the cgroup files under /sys/fs/cgroup.
int UsableCoresOfThisProcess();

}  // namespace server
