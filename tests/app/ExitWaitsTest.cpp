// The run's last waits on its backend: a frozen backend costs the exit its short waits, never more,
// and the summary's facts say why the backend's totals are not known.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BackendReach.h"
#include "BackendTotals.h"
#include "backend/Transport.h"

namespace {

// Keeps every call unanswered until told to answer, as a stopped backend does.
class HeldTransport final : public backend::Transport {
 public:
  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    sent.push_back(request.operation);
    if (answering) {
      done({200, body, {}});
      return;
    }
    waiting.push_back(std::move(done));
  }

  bool answering = false;
  std::string body;
  std::vector<std::string> sent;
  std::vector<std::function<void(backend::WireAnswer)>> waiting;
};

constexpr app::ExitWaits kShort{std::chrono::milliseconds(1), std::chrono::milliseconds(1)};
const char* const kHeldBody = R"({"Data":{"FitnessData":{"Value":"{\"StepsTotal\":1159,\"DistanceTotal\":900}"}}})";

TEST(ExitWaitsTest, AFrozenBackendsTotalsAreNotAskedAndItsLateAnswerIsHarmless) {
  auto reach = std::make_shared<app::BackendReach>("http://127.0.0.1:1");
  auto gameSide = std::make_unique<HeldTransport>();
  HeldTransport* game = gameSide.get();
  auto watched = app::BackendReach::Watch(reach, std::move(gameSide));
  watched->Send({"T", "WritePlayerEvent", "ticket", "{}"}, [](backend::WireAnswer) {});
  HeldTransport asking;

  const app::HeldTotals held = app::AskHeldTotalsAtExit(reach.get(), &asking, "T", "ticket", kShort);
  EXPECT_FALSE(held.fitness);
  EXPECT_EQ(held.why, "the backend did not answer the run's last calls");
  EXPECT_TRUE(asking.sent.empty());

  // The backend thaws after the run gave up on it: the answer lands on nothing that is gone.
  ASSERT_EQ(game->waiting.size(), 1u);
  game->waiting.front()({200, "{}", {}});
  EXPECT_TRUE(reach->AwaitCalls(std::chrono::milliseconds(0)));
}

TEST(ExitWaitsTest, TheTotalsAreAskedOnceTheLastCallsAreAnswered) {
  struct Case {
    const char* name;
    bool answers;
    std::optional<int> steps;
    const char* why;
  };
  const Case cases[] = {
      {"answered", true, 1159, ""},
      {"frozen after the last calls", false, std::nullopt, "the backend did not answer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto reach = std::make_shared<app::BackendReach>("http://127.0.0.1:1");
    auto gameSide = std::make_unique<HeldTransport>();
    gameSide->answering = true;
    auto watched = app::BackendReach::Watch(reach, std::move(gameSide));
    watched->Send({"T", "WritePlayerEvent", "ticket", "{}"}, [](backend::WireAnswer) {});
    HeldTransport asking;
    asking.answering = c.answers;
    asking.body = kHeldBody;

    const app::HeldTotals held = app::AskHeldTotalsAtExit(reach.get(), &asking, "T", "ticket", kShort);
    EXPECT_EQ(asking.sent, std::vector<std::string>{"GetUserReadOnlyData"});
    EXPECT_EQ(held.fitness ? std::optional<int>(held.fitness->steps) : std::nullopt, c.steps);
    EXPECT_EQ(held.why, c.why);
    for (auto& late : asking.waiting) late({200, kHeldBody, {}});
  }
}

}  // namespace
