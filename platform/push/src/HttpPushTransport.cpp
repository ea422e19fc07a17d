/*
 * Runs two threads over one mutex and one condition variable. Public calls only queue jobs; the
 * control thread runs them one at a time in order, and RequestToken's job stores the title, token,
 * sink and topics that the poll thread then reads. The poll thread asks for messages with a copy
 * of that state, passes them to the sink, and after a failure either opens a new mailbox or backs
 * off. Network calls, sinks, notices and callbacks run without the mutex held.
 */
#include "push/HttpPushTransport.h"

#include <httplib.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <utility>

namespace push {

namespace {

constexpr std::size_t kMaxAnswerBytes = 4u << 20;
// How often closing stops the connections again until their threads have let go.
constexpr auto kStopPoll = std::chrono::milliseconds(20);

struct Outcome {
  int status = 0;  // 0: no answer
  nlohmann::json body;
  std::string error;
};

// Success is an empty error, which callers test instead of the status. Without an answer the
// status stays 0 and the error is the library's text; any status but 200 gives the service's
// errorMessage, or for example "HTTP 500" when the body has none.
Outcome Post(httplib::Client& http, const std::string& path, const nlohmann::json& body, const std::string& session) {
  const httplib::Headers headers{{"X-Session", session}};
  const auto result = http.Post(path.c_str(), headers, body.dump(), "application/json");
  if (!result) return {0, {}, httplib::to_string(result.error())};
  // With exceptions off, a body that is not JSON parses to a discarded value, for which
  // is_object() is false, so callers must check the shape before reading fields.
  Outcome out{result->status, nlohmann::json::parse(result->body, nullptr, false), {}};
  if (out.status != 200) {
    out.error = out.body.is_object() && out.body.contains("errorMessage") && out.body["errorMessage"].is_string()
                    ? out.body["errorMessage"].get<std::string>()
                    : "HTTP " + std::to_string(out.status);
  }
  return out;
}

template <class Duration>
void Configure(httplib::Client& http, const HttpPushOptions& options, Duration read) {
  http.set_connection_timeout(options.connectTimeout);
  http.set_read_timeout(read);
  http.set_tcp_nodelay(true);
}

}  // namespace

HttpPushTransport::HttpPushTransport(HttpPushOptions options) : _options(std::move(options)) {
  // The HTTP library writes without MSG_NOSIGNAL: a peer that closed its end would stop the whole
  // process with SIGPIPE instead of failing the one write.
  std::signal(SIGPIPE, SIG_IGN);
  // The ended flag is set only after Control has returned, when its client is already gone; the
  // destructor waits for both flags before it joins.
  _control = std::thread([this] {
    Control();
    std::lock_guard lock(_mutex);
    _controlEnded = true;
  });
  _poll = std::thread([this] {
    Poll();
    std::lock_guard lock(_mutex);
    _pollEnded = true;
  });
}

HttpPushTransport::~HttpPushTransport() {
  {
    std::lock_guard lock(_mutex);
    // Set under the mutex, so a thread that has just tested its wait condition cannot miss the
    // wake-up that follows.
    _stopping = true;
  }
  _wake.notify_all();
  // Stopping a client shuts its socket, so that a call or a poll waiting on a frozen service ends
  // at once; a thread may be just about to connect when the first stop comes: stop again until
  // both have let go. The calls cut so are abandoned, unanswered.
  for (;;) {
    {
      std::lock_guard lock(_mutex);
      if (_controlEnded && _pollEnded) break;
      // The pointer is null before a thread has made its client and after it has let go. The
      // thread clears it under this same mutex, so the client cannot be destroyed during stop().
      if (_polling) _polling->stop();
      if (_calling) _calling->stop();
    }
    std::this_thread::sleep_for(kStopPoll);
  }
  _control.join();
  _poll.join();
}

void HttpPushTransport::SetSession(const std::string& ticket) {
  {
    std::lock_guard lock(_mutex);
    _session = ticket;
  }
  // Both threads wait on this one condition variable with different conditions, so waking a single
  // one could pick the wrong thread.
  _wake.notify_all();
}

std::string HttpPushTransport::Session() {
  std::lock_guard lock(_mutex);
  return _session;
}

void HttpPushTransport::Notice(const std::string& text) const {
  if (_options.notice) _options.notice(text);
}

void HttpPushTransport::Enqueue(Job job) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _wake.notify_all();
}

void HttpPushTransport::Control() {
  httplib::Client http(_options.host, _options.port);
  Configure(http, _options, _options.callReadTimeout);
  {
    std::lock_guard lock(_mutex);
    _calling = &http;
  }
  // Declared after the client and so destroyed before it: on every return the pointer is cleared
  // while the client still exists.
  struct Forget {
    HttpPushTransport& self;
    ~Forget() {
      std::lock_guard lock(self._mutex);
      self._calling = nullptr;
    }
  } forget{*this};
  for (;;) {
    Job job;
    {
      std::unique_lock lock(_mutex);
      // The service serves players only: calls wait for a session.
      _wake.wait(lock, [this] { return _stopping || (!_jobs.empty() && !_session.empty()); });
      if (_stopping) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    job(http);
  }
}

bool HttpPushTransport::Stopping() {
  std::lock_guard lock(_mutex);
  return _stopping;
}

void HttpPushTransport::RequestToken(const std::string& titleId, Sink sink, TokenDone done) {
  Enqueue([this, titleId, sink = std::move(sink), done = std::move(done)](httplib::Client& http) mutable {
    // The session is read when the job runs, not when it was queued, so a call made before login
    // carries the session that came later.
    const Outcome answer = Post(http, "/" + titleId + "/push/token", nlohmann::json::object(), Session());
    if (Stopping()) return;
    if (!answer.error.empty()) return done({}, answer.error);
    if (!answer.body.is_object() || !answer.body.contains("Token") || !answer.body["Token"].is_string())
      return done({}, "the push service answered without a token");
    const std::string token = answer.body["Token"].get<std::string>();
    {
      // The four change together under the mutex, so the poll cannot pair the new token with the
      // previous sink or topics.
      std::lock_guard lock(_mutex);
      _title = titleId;
      _token = token;
      _sink = std::move(sink);
      _topics.clear();
    }
    _wake.notify_all();
    done(token, {});
  });
}

void HttpPushTransport::DeleteToken(const std::string& token, Done done) {
  Enqueue([this, token, done = std::move(done)](httplib::Client& http) {
    std::string title;
    {
      std::lock_guard lock(_mutex);
      title = _title;
      // Forgotten before the service is told: the poll starts no further round on this token, and
      // one that meanwhile gets a 404 finds the token changed and does not keep a new mailbox for
      // it.
      if (_token == token) {
        _token.clear();
        _topics.clear();
      }
    }
    const Outcome answer = Post(http, "/" + title + "/push/token/delete", {{"Token", token}}, Session());
    if (!Stopping()) done(answer.error);
  });
}

void HttpPushTransport::Subscribe(const std::string& token, const std::string& topic, Done done) {
  Enqueue([this, token, topic, done = std::move(done)](httplib::Client& http) {
    std::string title;
    {
      std::lock_guard lock(_mutex);
      title = _title;
    }
    const Outcome answer = Post(http, "/" + title + "/push/subscribe", {{"Token", token}, {"Topic", topic}}, Session());
    if (Stopping()) return;
    if (answer.error.empty()) {
      std::lock_guard lock(_mutex);
      // The registration may have been replaced while the call was out; the topic is then not
      // noted under the new one.
      if (_token == token) _topics.insert(topic);
    }
    done(answer.error);
  });
}

void HttpPushTransport::Unsubscribe(const std::string& token, const std::string& topic, Done done) {
  Enqueue([this, token, topic, done = std::move(done)](httplib::Client& http) {
    std::string title;
    {
      std::lock_guard lock(_mutex);
      title = _title;
      // Erased before the call goes out, so a mailbox reopened from now on does not subscribe the
      // topic again.
      if (_token == token) _topics.erase(topic);
    }
    const Outcome answer = Post(http, "/" + title + "/push/unsubscribe", {{"Token", token}, {"Topic", topic}}, Session());
    if (!Stopping()) done(answer.error);
  });
}

void HttpPushTransport::Poll() {
  httplib::Client http(_options.host, _options.port);
  // The read timeout outlasts the time the service may hold the poll: with the default wait of 8
  // seconds it is 18, so a quiet poll is not taken for a lost connection.
  Configure(http, _options, std::chrono::seconds(_options.pollWaitSeconds + 10));
  http.set_keep_alive(true);
  {
    std::lock_guard lock(_mutex);
    _polling = &http;
  }
  struct Forget {
    HttpPushTransport& self;
    ~Forget() {
      std::lock_guard lock(self._mutex);
      self._polling = nullptr;
    }
  } forget{*this};
  auto backoff = _options.firstBackoff;
  bool troubled = false;
  bool reopened = false;  // since the last poll that was answered
  for (;;) {
    std::string title, token, session;
    Sink sink;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || (!_token.empty() && !_session.empty()); });
      if (_stopping) return;
      title = _title;
      token = _token;
      session = _session;
      sink = _sink;
    }
    const std::string path =
        "/" + title + "/push?token=" + token + "&wait=" + std::to_string(_options.pollWaitSeconds);
    const auto result = http.Get(path.c_str(), httplib::Headers{{"X-Session", session}});
    // An answer above the size limit is handled like a failed poll, with a notice and a back-off.
    if (result && result->status == 200 && result->body.size() <= kMaxAnswerBytes) {
      if (troubled) Notice("[Push] Connected to the push service again");
      troubled = false;
      reopened = false;
      backoff = _options.firstBackoff;
      const auto body = nlohmann::json::parse(result->body, nullptr, false);
      if (!body.is_object() || !body.contains("Messages") || !body["Messages"].is_array()) continue;
      for (const auto& message : body["Messages"]) {
        if (!message.is_object() || !message.contains("Topic") || !message["Topic"].is_string()) continue;
        PushMessage out{message["Topic"].get<std::string>(), {}};
        if (message.contains("data") && message["data"].is_object())
          for (const auto& [key, value] : message["data"].items())
            if (value.is_string()) out.data[key] = value.get<std::string>();
        // Called on the poll thread with the sink copied at the start of the round, even if the
        // registration was replaced since.
        if (sink) sink(std::move(out));
      }
      continue;
    }
    // A player holds one mailbox: one lost again straight after it was opened was replaced by
    // another registration of the same player, so the next registration waits for a back-off.
    const bool lost = result && result->status == 404;
    // The exchange also resets the flag, so reopening and backing off alternate: a first 404
    // reopens at once, a second straight after it backs off, and a third may reopen again.
    if (lost && !std::exchange(reopened, false)) {
      // The service no longer knows the mailbox: open a new one and subscribe its topics again.
      Notice("[Push] The push service lost the registration; registering again");
      const Outcome opened = Post(http, "/" + title + "/push/token", nlohmann::json::object(), session);
      if (opened.error.empty() && opened.body.is_object() && opened.body.contains("Token") &&
          opened.body["Token"].is_string()) {
        std::set<std::string> topics;
        const std::string fresh = opened.body["Token"].get<std::string>();
        {
          std::lock_guard lock(_mutex);
          // The registration was deleted or replaced during the call: the fresh token is dropped
          // and the loop starts over from the current state.
          if (_token != token) continue;
          _token = fresh;
          topics = _topics;
        }
        for (const auto& topic : topics) Post(http, "/" + title + "/push/subscribe", {{"Token", fresh}, {"Topic", topic}}, session);
        reopened = true;
        continue;
      }
    }
    {
      std::lock_guard lock(_mutex);
      if (_stopping) return;  // the poll was cut off on purpose
    }
    // Only the first failure of a row is reported; the flag is cleared by the next answered poll.
    if (!troubled) Notice("[Push] Lost the push service (" + (result ? "HTTP " + std::to_string(result->status) : httplib::to_string(result.error())) + "); retrying");
    troubled = true;
    std::unique_lock lock(_mutex);
    // Only closing cuts the wait short; a new session or token does not. With the defaults the
    // waits are 250, 500, 1000 ms and so on up to 16000, then 30000, since 32000 exceeds the cap.
    if (_wake.wait_for(lock, backoff, [this] { return _stopping; })) return;
    backoff = std::min(backoff * 2, _options.maxBackoff);
  }
}

}  // namespace push
