#include "backend/HttpTransport.h"

#include <httplib.h>

#include <algorithm>
#include <csignal>
#include <atomic>

namespace backend {

namespace {
// How often closing checks that a worker cut by closing its socket has let go.
constexpr auto kStopPoll = std::chrono::milliseconds(20);
}  // namespace

struct HttpTransport::Connection {
  explicit Connection(const HttpTransportOptions& options) : http(options.host, options.port) {
    http.set_keep_alive(true);
    // Small JSON calls must not wait for the peer's delayed acknowledgement.
    http.set_tcp_nodelay(true);
    http.set_connection_timeout(options.connectTimeout);
    http.set_read_timeout(options.readTimeout);
  }
  httplib::Client http;
  std::atomic<bool> finished{false};
};

HttpTransport::HttpTransport(HttpTransportOptions options) : _options(std::move(options)) {
  // The HTTP library writes without MSG_NOSIGNAL: a peer that closed its end would stop the whole
  // process with SIGPIPE instead of failing the one write.
  std::signal(SIGPIPE, SIG_IGN);
  const int workers = std::max(1, _options.workers);
  for (int i = 0; i < workers; ++i) _connections.push_back(std::make_unique<Connection>(_options));
  for (auto& connection : _connections) _workers.emplace_back([this, c = connection.get()] { Work(*c); });
}

HttpTransport::~HttpTransport() {
  std::deque<Job> unanswered;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    unanswered.swap(_jobs);
  }
  _wake.notify_all();
  // Stopping a client shuts its socket, so that a call waiting on a frozen backend ends at once.
  // A worker may be just about to open a connection when the first stop comes: stop it again until
  // it has let go.
  for (auto& connection : _connections) {
    while (!connection->finished) {
      connection->http.stop();
      std::this_thread::sleep_for(kStopPoll);
    }
  }
  for (auto& worker : _workers) worker.join();
  _cut.clear();
}

void HttpTransport::Send(WireRequest request, std::function<void(WireAnswer)> done) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(request), std::move(done)});
  }
  _wake.notify_one();
}

void HttpTransport::Work(Connection& connection) {
  struct Finished {
    std::atomic<bool>& flag;
    ~Finished() { flag = true; }
  } finished{connection.finished};
  for (;;) {
    Job job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_stopping) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    httplib::Headers headers;
    if (!job.request.sessionTicket.empty()) headers.emplace("X-Session", job.request.sessionTicket);
    if (!job.request.clientTime.empty()) headers.emplace("X-Client-Time", job.request.clientTime);
    const std::string path = "/" + job.request.titleId + "/api/" + job.request.operation;
    const auto result = connection.http.Post(path.c_str(), headers, job.request.body, "application/json");
    {
      // A call cut by closing is no answer. Its callback goes back to the closing thread, which
      // owns what the callback holds.
      std::lock_guard lock(_mutex);
      if (_stopping) {
        _cut.push_back(std::move(job));
        return;
      }
    }
    WireAnswer answer;
    if (result) {
      answer.status = result->status;
      answer.body = result->body;
    } else {
      answer.failure = httplib::to_string(result.error()) + " (http://" + _options.host + ":" +
                       std::to_string(_options.port) + path + ")";
    }
    job.done(std::move(answer));
  }
}

}  // namespace backend
