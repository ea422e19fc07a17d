#pragma once
// A backend that takes a call and never answers, as a stopped (frozen) one does.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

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
