#pragma once
// The service over HTTP: POST /<TitleId>/api/<Operation> with a JSON body and the session ticket in
// the header "X-Session"; the answer is the service's status and JSON body. Asynchronous (Boost.Beast
// on Asio): a connection holds a thread only while its call runs, never while it reads, writes or
// waits in a long poll. Each request is bounded as it is read: its header's size and number of
// fields, its body (chunked or not) at the service's limit, its chunk framing, no compressed bodies
// and no transfer coding but chunked, a short deadline for the header and another for the body.
// Connections are capped in total and per client address; at a cap the one that has waited longest
// for its request is closed to make room.
#include <chrono>
#include <functional>
#include <string_view>
#include <cstddef>
#include <memory>
#include <string>

namespace server {

class Service;

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8470;  // 0: any free port
  int threads = 0;  // threads that read, write and run the calls; 0: one per usable core (CpuBudget.h)
  std::size_t maxConnections = 4096;
  std::size_t maxConnectionsPerAddress = 64;
  int listenBacklog = 1024;
  std::size_t maxHeaderBytes = 16 * 1024;
  std::size_t maxHeaderFields = 64;
  // What a request may carry besides its header and body: chunk sizes, extensions and trailers.
  std::size_t maxFramingBytes = 16 * 1024;
  // From the moment a connection waits for a request (its start, or its last answer) to the end of
  // the request's header: short, so that idle and dripping connections give their place back soon.
  std::chrono::milliseconds headerDeadline{5'000};
  // From the end of the header to the end of the body; also the time the client has to take an answer.
  std::chrono::milliseconds bodyDeadline{10'000};
  // Called with a request's "X-Client-Time" before it is served, on its connection's thread; none:
  // the header means nothing.
  std::function<void(std::string_view)> onClientTime = {};
};

// For tests and monitoring: the connections open, and those of them still waiting for a request.
struct HttpServerCounts {
  std::size_t connections = 0;
  std::size_t waiting = 0;
};

class HttpServer {
 public:
  // Binds at once; throws std::runtime_error when the address cannot be had (the message says so
  // when another program holds the port).
  HttpServer(Service& service, HttpServerOptions options);
  ~HttpServer();  // stops
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int Port() const;
  const std::string& Host() const;
  HttpServerCounts Counts() const;

  void Start();  // serves on threads of its own; once only
  void Stop();   // lets the calls in progress answer, closes every connection and gives the port back

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace server
