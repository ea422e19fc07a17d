// Run state: one of each type per engine run, made on first use, fresh in the next run.
#include <utility>

#include "helpers/EngineTest.h"

namespace {

struct Counter {
  int value = 0;
};

template <int N>
struct Leaf {
  int value = N;
};

// Asks for further states while it is being made, so that the engine's store grows under it.
struct Branch {
  int leaves = 0;
  Branch() {
    [this]<int... N>(std::integer_sequence<int, N...>) {
      ((leaves += engine::RunState<Leaf<N>>().value), ...);
    }(std::make_integer_sequence<int, 32>{});
  }
};

class RunStateTest : public EngineTest {};

TEST_F(RunStateTest, OnePerTypeAndRunMadeOnFirstUse) {
  auto& counter = engine::RunState<Counter>();
  counter.value = 7;
  EXPECT_EQ(&engine::RunState<Counter>(), &counter);
  EXPECT_EQ(engine::RunState<Leaf<40>>().value, 40);

  Restart({});
  EXPECT_EQ(engine::RunState<Counter>().value, 0);
}

TEST_F(RunStateTest, AStateMadeWhileMakingOthersIsTheOneKept) {
  auto& branch = engine::RunState<Branch>();
  EXPECT_EQ(branch.leaves, 31 * 32 / 2);
  branch.leaves = -1;
  EXPECT_EQ(engine::RunState<Branch>().leaves, -1);
  EXPECT_EQ(engine::RunState<Leaf<31>>().value, 31);
}

}  // namespace
