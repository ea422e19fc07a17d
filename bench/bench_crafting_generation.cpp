// Crafting boards over 1,000 fixed seeds: the time of a whole generation per board (median, p95 and
// max, with the number of seeds that gave no board), a stress case with a higher total cost, and a
// total cost no path can have, which only the bounded retries end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "Scripts/UI/MapUI/Crafting/CraftingMinigameGridInitializer.h"
#include "engine/Log.h"

namespace {

using game::crafting::CraftingBoardSettings;
using game::crafting::CraftingMinigameGridInitializer;

constexpr std::uint32_t kSeeds = 1000;

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros, int withoutBoard) {
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double share) {
    return micros[std::min(micros.size() - 1, static_cast<std::size_t>(share * static_cast<double>(micros.size())))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p95_us"] = at(0.95);
  state.counters["max_us"] = micros.back();
  state.counters["boards_without_end"] = withoutBoard;
}

// One board per iteration, the seeds taken in turn; each board timed on its own.
void RunSeeds(benchmark::State& state, const CraftingBoardSettings& settings) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Off);
  const CraftingMinigameGridInitializer initializer;
  std::vector<double> micros;
  int withoutBoard = 0;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto board = initializer.InitializeGrid(settings, seed * 7919u);
    const auto stop = std::chrono::steady_clock::now();
    if (!board) ++withoutBoard;
    benchmark::DoNotOptimize(board);
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    seed = (seed + 1) % kSeeds;
  }
  ReportPercentiles(state, micros, withoutBoard);
}

void BM_CraftingBoardDefaults(benchmark::State& state) { RunSeeds(state, CraftingBoardSettings{}); }
BENCHMARK(BM_CraftingBoardDefaults)->Iterations(kSeeds)->Unit(benchmark::kMicrosecond);

void BM_CraftingBoardTotalCost500(benchmark::State& state) {
  CraftingBoardSettings settings;
  settings.TotalCost = 500;
  RunSeeds(state, settings);
}
BENCHMARK(BM_CraftingBoardTotalCost500)->Iterations(kSeeds)->Unit(benchmark::kMicrosecond);

// No walk costs 305 (every edge costs 10 or 0): each seed runs every retry to the largest board.
void BM_CraftingBoardUnattainable(benchmark::State& state) {
  CraftingBoardSettings settings;
  settings.TotalCost = 305;
  RunSeeds(state, settings);
}
BENCHMARK(BM_CraftingBoardUnattainable)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
