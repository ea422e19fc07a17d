// A backend that takes a call and never answers (stopped, frozen) must not hold the game: closing
// the transport ends the call in progress at once instead of after its read time-out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "backend/HttpTransport.h"
#include "helpers/SilentPeer.h"

namespace {

TEST(HttpTransportClose, EndsACallTheBackendNeverAnswersAtOnce) {
  SilentPeer peer;
  backend::HttpTransportOptions options;
  options.port = peer.port;
  options.readTimeout = std::chrono::seconds(60);
  std::atomic<bool> answered{false};
  auto transport = std::make_unique<backend::HttpTransport>(options);
  transport->Send({"ORBDEV", "GetTitleData", "", "{}"}, [&](backend::WireAnswer) { answered = true; });
  peer.TakeRequest();

  const auto start = std::chrono::steady_clock::now();
  transport.reset();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(5)) << "closing waited for the read time-out";
  EXPECT_FALSE(answered) << "a call cut by closing is no answer";
}

}  // namespace
