#pragma once
// A bare TCP client for HTTP tests that no HTTP library would send: slow, chunked, oversized or
// from a chosen loopback address (127.0.0.0/8 all reach a server on 127.0.0.1).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

class RawConnection {
 public:
  RawConnection(int port, const char* from = "127.0.0.1") {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(_fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    _connected = connect(_fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~RawConnection() {
    if (_fd >= 0) close(_fd);
  }
  RawConnection(RawConnection&& other) noexcept : _fd(other._fd), _connected(other._connected) { other._fd = -1; }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  RawConnection& operator=(RawConnection&&) = delete;

  bool Connected() const { return _connected; }
  // False once the server has closed (or reset) the connection.
  bool Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  // What arrives until the server closes, or nothing more comes for `quiet`.
  std::string Receive(std::chrono::milliseconds quiet = std::chrono::milliseconds(2000)) {
    std::string out;
    char buffer[16384];
    while (true) {
      pollfd waiting{_fd, POLLIN, 0};
      if (poll(&waiting, 1, static_cast<int>(quiet.count())) <= 0) break;
      const ssize_t n = recv(_fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        _closed = true;
        break;
      }
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  // One whole answer (its header and Content-Length bytes of body), leaving the connection open.
  std::string ReceiveAnswer(std::chrono::milliseconds patience = std::chrono::milliseconds(5000)) {
    std::string out;
    char buffer[16384];
    const auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
      const auto end = out.find("\r\n\r\n");
      if (end != std::string::npos) {
        const auto length = out.find("Content-Length: ");
        const std::size_t body = length == std::string::npos ? 0 : std::stoul(out.substr(length + 16));
        if (out.size() >= end + 4 + body) return out;
      }
      pollfd waiting{_fd, POLLIN, 0};
      if (poll(&waiting, 1, 100) <= 0) continue;
      const ssize_t n = recv(_fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        _closed = true;
        break;
      }
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  bool Closed() const { return _closed; }  // after Receive: the server ended the connection

 private:
  int _fd = -1;
  bool _connected = false;
  bool _closed = false;
};

// The status of an HTTP answer's first line, 0 when there is none.
inline int StatusOf(const std::string& answer) {
  if (answer.rfind("HTTP/1.1 ", 0) != 0 || answer.size() < 12) return 0;
  return std::stoi(answer.substr(9, 3));
}

inline std::string PostRequest(const std::string& path, const std::string& body, const std::string& extraHeaders = {}) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}
