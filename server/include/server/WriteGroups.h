#pragma once
// How the writes of concurrent calls share the store's one writer (group commit, see Database.h),
// and what it has done so far.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace server {

// A group commits once no other write waits for the writer, when it holds `maxWrites` writes, or
// when it has been open for `window`.
struct WriteGroupLimits {
  std::size_t maxWrites = 64;
  std::chrono::microseconds window{5000};
  // How long one write may hold the writer while writes before it in its group wait for their
  // commit; past it, a call that can run again gives way (Transaction::OverItsShare).
  std::chrono::microseconds share{5000};
  // How often a cloud function runs on a read snapshot, beside the writer, before it runs inside
  // the writer: a run whose reads changed before its writes could be applied runs again. 0: always
  // inside the writer.
  int snapshotRuns = 3;
};

// For monitoring and tests: the writes kept and the commits that made them durable (their ratio
// is the group size), the writes waiting for the writer now, and how long the writer was held (its
// share of the wall time is how busy the one writer is).
struct StoreCounts {
  std::uint64_t writes = 0;
  std::uint64_t commits = 0;
  std::size_t waiting = 0;
  std::chrono::microseconds writerHeld{0};  // by writes and their commits, in all
};

}  // namespace server
