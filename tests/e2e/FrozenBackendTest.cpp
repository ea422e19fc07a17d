// A returning player whose backend stops answering for a while: frames go on, the menu's log-in
// times out, and once the backend answers again the scripted player logs in from the menu and
// reaches the map as the same player.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "E2EBackend.h"
#include "GameStart.h"
#include "backend/EmbeddedTransport.h"

namespace {

// Swallows every call while frozen, as a stopped server does: no answer, no error.
class FreezingTransport final : public backend::Transport {
 public:
  FreezingTransport(std::unique_ptr<backend::Transport> inner, std::function<bool()> frozen)
      : _inner(std::move(inner)), _frozen(std::move(frozen)) {}

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    if (_frozen()) {
      ++swallowed;
      return;
    }
    _inner->Send(std::move(request), std::move(done));
  }

  int swallowed = 0;

 private:
  std::unique_ptr<backend::Transport> _inner;
  std::function<bool()> _frozen;
};

TEST(FrozenBackendTest, TheLaterStartLogsInOnceTheBackendAnswersAgain) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-frozen");
  const auto service = E2EServiceIn(folder);
  const auto first = PlayGameStart(folder, "first-start", std::make_unique<backend::EmbeddedTransport>(service));
  ASSERT_EQ(first.failure, "");

  // Frozen through the menu's device-ID log-in and its 30 s time-out, and the first log-in by e-mail.
  constexpr double kThawsAt = 65.0;
  auto transport = std::make_unique<FreezingTransport>(std::make_unique<backend::EmbeddedTransport>(service),
                                                       [] { return engine::Time::unscaledTime() < kThawsAt; });
  FreezingTransport* frozen = transport.get();
  double reachedAt = 0.0;
  const auto later = PlayGameStart(folder, "later-start", std::move(transport),
                                   [&](engine::Engine& eng, scenario::Runner& runner) {
                                     eng.RunUntil([&] { return runner.Done(); }, 300);
                                     reachedAt = engine::Time::unscaledTime();
                                     EXPECT_GT(frozen->swallowed, 0);
                                   });
  EXPECT_EQ(later.failure, "");
  EXPECT_EQ(later.playerId, first.playerId);
  EXPECT_GT(reachedAt, kThawsAt);
  std::filesystem::remove_all(folder);
}

}  // namespace
