#pragma once
// The push messages over HTTP, for clients that cannot share the service's process. Every call
// carries the session ticket in "X-Session"; a mailbox belongs to the session's account.
//
//   POST /<TitleId>/push/token                 {}                  -> {"Token"}  a new mailbox
//   POST /<TitleId>/push/token/delete          {"Token"}           -> {}         closes it
//   POST /<TitleId>/push/subscribe             {"Token", "Topic"}  -> {}
//   POST /<TitleId>/push/unsubscribe           {"Token", "Topic"}  -> {}
//   GET  /<TitleId>/push?token=T&wait=S                            -> {"Messages": [{"Topic", "data"}]}
//
// A poll answers at once when messages wait, otherwise after the first one arrives or S seconds
// (at most 25). A waiting poll holds a timer, not a thread. Failures carry the service's error object.
#include <atomic>
#include <string>

#include "HttpMessages.h"

namespace boost::asio {
class io_context;
}

namespace server {

class Service;

class PushEndpoints {
 public:
  static constexpr int kMaxWaitSeconds = 25;

  PushEndpoints(Service& service, boost::asio::io_context& io);
  // path: what follows "/<TitleId>/push".
  void Serve(const std::string& title, const std::string& path, const HttpCall& call, const HttpResponder& respond);
  // Ends the waits in progress and answers later polls at once (the flag is set before the wake,
  // so a poll that starts waiting meanwhile sees it).
  void Stop();

 private:
  void Poll(const std::string& title, const std::string& query, const HttpResponder& respond);

  Service& _service;
  boost::asio::io_context& _io;
  std::atomic<bool> _stopping{false};
};

}  // namespace server
