#pragma once
// The service over HTTP: POST /<TitleId>/api/<Operation> with a JSON body and the session ticket in
// the header "X-Session"; the answer is the service's status and JSON body. Asynchronous (Boost.Beast
// on Asio): a connection holds a thread only while its call runs, never while it reads, writes or
// waits in a long poll. Each request is bounded as it is read: its header's size and number of
// fields, its body (chunked or not) at the service's limit, its chunk framing, no compressed bodies
// and no transfer coding but chunked, and a deadline for the whole request; connections are capped
// in total and per client address.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace server {

class Service;

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8470;  // 0: any free port
  int threads = 0;  // threads that read, write and run the calls; 0: two per core, at least 4
  std::size_t maxConnections = 4096;
  std::size_t maxConnectionsPerAddress = 64;
  int listenBacklog = 1024;
  std::size_t maxHeaderBytes = 16 * 1024;
  std::size_t maxHeaderFields = 64;
  // What a request may carry besides its header and body: chunk sizes, extensions and trailers.
  std::size_t maxFramingBytes = 16 * 1024;
  // From the first byte a connection waits for to the last of the request's body.
  std::chrono::milliseconds requestDeadline{10'000};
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

  void Start();  // serves on threads of its own; once only
  void Stop();   // ends the calls in progress, closes every connection and gives the port back

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace server
