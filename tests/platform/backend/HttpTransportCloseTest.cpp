// A backend that takes a call and never answers (stopped, frozen) must not hold the game: closing
// the transport ends the call in progress at once instead of after its read time-out.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>

#include "backend/HttpTransport.h"

namespace {

// A loopback listener that accepts one connection, reads one request and then says nothing.
class SilentPeer {
 public:
  SilentPeer() {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listener, 4);
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~SilentPeer() {
    if (_peer >= 0) ::close(_peer);
    ::close(_listener);
  }
  // Blocks until the request's head and body have come in.
  void TakeRequest() {
    _peer = ::accept(_listener, nullptr, nullptr);
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n{}") == std::string::npos) {
      const auto n = ::recv(_peer, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<std::size_t>(n));
    }
  }
  int port = 0;

 private:
  int _listener = -1;
  int _peer = -1;
};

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
