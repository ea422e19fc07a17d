// Crafting boards over 1,000 fixed seeds: the time of a whole generation per board, winnability
// check and regenerations included (median, p95 and max, with the number of seeds that gave no
// board), a stress case with a higher total cost, a total cost no path can have, which only the
// bounded retries end, and the winnability check (drawing and search) of one generated board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "Scripts/UI/MapUI/Crafting/CraftingMinigameGridInitializer.h"
#include "Scripts/UI/MapUI/Crafting/Solving/CraftingBoardSolver.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/CraftingMinigameVisualsInitializer.h"
#include "engine/Log.h"

namespace {

using game::crafting::CraftingBoardSettings;
using game::crafting::CraftingMinigameGridInitializer;

constexpr std::uint32_t kSeeds = 1000;

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros, int failures,
                       const char* failureName = "boards_without_end") {
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double share) {
    return micros[std::min(micros.size() - 1, static_cast<std::size_t>(share * static_cast<double>(micros.size())))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p95_us"] = at(0.95);
  state.counters["max_us"] = micros.back();
  state.counters[failureName] = failures;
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

// One generation attempt per seed, without the winnability check; given-up attempts counted.
void BM_CraftingGenerationAttempt(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Off);
  const CraftingMinigameGridInitializer initializer;
  std::vector<double> micros;
  int givenUp = 0;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto board = initializer.GenerateBoard(CraftingBoardSettings{}, seed * 7919u);
    const auto stop = std::chrono::steady_clock::now();
    if (!board) ++givenUp;
    benchmark::DoNotOptimize(board);
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    seed = (seed + 1) % kSeeds;
  }
  ReportPercentiles(state, micros, givenUp, "attempts_given_up");
}
BENCHMARK(BM_CraftingGenerationAttempt)->Iterations(kSeeds)->Unit(benchmark::kMicrosecond);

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

// Boards made outside the timing; each iteration draws one and searches it.
void BM_CraftingWinnabilityCheck(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Off);
  const CraftingMinigameGridInitializer initializer;
  std::vector<double> micros;
  int notWinnable = 0;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = initializer.GenerateBoard(CraftingBoardSettings{}, seed * 7919u);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    bool winnable = false;
    if (board) {
      game::crafting::BoardViews views;
      game::crafting::CraftingMinigameVisualsInitializer{}.InitializeVisuals(board->Board, board->SolutionEdges, views);
      winnable = game::crafting::CraftingBoardSolver::Solve(board->Board, views).Winnable;
    }
    const auto stop = std::chrono::steady_clock::now();
    if (!winnable) ++notWinnable;
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    seed = (seed + 1) % kSeeds;
  }
  ReportPercentiles(state, micros, notWinnable, "not_winnable");
}
BENCHMARK(BM_CraftingWinnabilityCheck)->Iterations(kSeeds)->Unit(benchmark::kMicrosecond);

}  // namespace
