#pragma once
// The push service of orbitsnare-backend over HTTP: a registration is a mailbox on the service,
// read by long polls on a thread of its own. The service serves signed-in players only: calls and
// polls wait until the app hands over a session. When a poll fails (the connection dropped, the service
// restarting) the next one follows after a back-off that doubles up to a cap, with the same mailbox,
// so every message published after a subscription was confirmed is still delivered; when the service
// lost the mailbox (it was idle too long, or the service's store was replaced) a new one is opened and
// the topics are subscribed again.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "push/PushTransport.h"

namespace httplib {
class Client;
}

namespace push {

struct HttpPushOptions {
  std::string host = "127.0.0.1";
  int port = 8470;
  std::chrono::milliseconds connectTimeout{3000};
  // How long the service may hold a poll open: under the service's deadline for one request (10 s).
  int pollWaitSeconds = 8;
  // How long a call (a registration, a subscription) waits for its answer.
  std::chrono::milliseconds callReadTimeout{10000};
  std::chrono::milliseconds firstBackoff{250};
  std::chrono::milliseconds maxBackoff{30000};
  // Where the transport reports its connection troubles; any thread.
  std::function<void(const std::string&)> notice;
};

class HttpPushTransport final : public PushTransport {
 public:
  explicit HttpPushTransport(HttpPushOptions options);
  // Ends the poll and the call in progress at once, whatever the service does: the calls cut or
  // still queued are abandoned, unanswered; what the service confirmed before stays confirmed.
  ~HttpPushTransport() override;

  void SetSession(const std::string& ticket) override;
  void RequestToken(const std::string& titleId, Sink sink, TokenDone done) override;
  void DeleteToken(const std::string& token, Done done) override;
  void Subscribe(const std::string& token, const std::string& topic, Done done) override;
  void Unsubscribe(const std::string& token, const std::string& topic, Done done) override;

 private:
  void Control();
  void Poll();
  void Notice(const std::string& text) const;
  std::string Session();
  using Job = std::function<void(httplib::Client& http)>;
  void Enqueue(Job job);
  bool Stopping();

  HttpPushOptions _options;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stopping = false;
  std::deque<Job> _jobs;
  // The registration the poll reads; one at a time.
  std::string _session;  // the player's, sent with every call
  std::string _title;
  std::string _token;
  Sink _sink;
  std::set<std::string> _topics;  // confirmed by the service
  // The poll's and the calls' connections, stopped to end a wait at once.
  httplib::Client* _polling = nullptr;
  httplib::Client* _calling = nullptr;
  bool _controlEnded = false;
  bool _pollEnded = false;
  std::thread _control;
  std::thread _poll;
};

}  // namespace push
