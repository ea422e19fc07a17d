// A push service that takes a call and never answers (stopped, frozen) must not hold the game's exit:
// closing the transport cuts the call in progress, whose read time-out is far away, and abandons the
// calls behind it, answering none of them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "helpers/SilentPeer.h"
#include "push/HttpPushTransport.h"

namespace {

TEST(HttpPushClose, CutsTheCallInFlightAndAbandonsTheQueuedOnes) {
  SilentPeer peer;
  push::HttpPushOptions options;
  options.port = peer.port;
  options.callReadTimeout = std::chrono::hours(1);
  std::atomic<int> answered{0};
  auto transport = std::make_unique<push::HttpPushTransport>(options);
  transport->SetSession("ticket");
  transport->RequestToken("ORBDEV", [](push::PushMessage) {}, [&](std::string, std::string) { ++answered; });
  transport->Subscribe("token", "topic", [&](std::string) { ++answered; });
  peer.TakeRequest();

  transport.reset();  // returns: the hour-long read was cut
  EXPECT_EQ(answered, 0) << "a call cut by closing is no answer";
}

}  // namespace
