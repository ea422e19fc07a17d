#pragma once
// The service over HTTP (orbitsnare-backend): each call is a POST /<TitleId>/api/<Operation> run
// on one of a few worker threads, each keeping its connection open between calls. The game's
// thread never waits for the network: a backend that does not answer costs its calls their read
// time-out, never a frame, and closing the transport cuts the calls in progress at once.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/Transport.h"

namespace backend {

struct HttpTransportOptions {
  std::string host = "127.0.0.1";
  int port = 8470;
  int workers = 4;  // calls in flight at once
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds readTimeout{30000};
};

class HttpTransport final : public Transport {
 public:
  explicit HttpTransport(HttpTransportOptions options);
  // Cuts the calls in progress (their answers are dropped) and drops the calls still queued;
  // returns within a fraction of a second, whatever the backend does.
  ~HttpTransport() override;

  void Send(WireRequest request, std::function<void(WireAnswer)> done) override;

 private:
  struct Job {
    WireRequest request;
    std::function<void(WireAnswer)> done;
  };
  struct Connection;  // one worker's HTTP client
  void Work(Connection& connection);

  HttpTransportOptions _options;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _jobs;
  std::vector<Job> _cut;  // calls ended by closing, unanswered
  bool _stopping = false;
  std::vector<std::unique_ptr<Connection>> _connections;
  std::vector<std::thread> _workers;
};

}  // namespace backend
