#pragma once
// Our stand-in for the hosted game backend. A call is (title, operation, session ticket, JSON body
// text) and its answer a status with a JSON body: the operation's answer object on 200, otherwise
// {"httpCode", "errorCode", "errorMessage"}. The embedded transport calls Handle directly, the HTTP
// server calls it for POST /<TitleId>/api/<Operation>. Safe to call from many threads at once; one
// player's calls run one at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/PushBus.h"
#include "server/ServiceOptions.h"
#include "server/WriteGroups.h"

namespace server {

class CloudFunctionRegistry;  // server/CloudFunctions.h, where the functions are registered

struct Answer {
  int status = 200;
  std::string body;
  int retryAfterSeconds = 0;  // a call over a rate limit (429): when to try again
};

// Runs work later, on a thread of the caller's choosing (the HTTP server's); called from any thread.
using PostWork = std::function<void(std::function<void()>)>;

class Service {
 public:
  // Opens (or creates and migrates) the store and loads the content seed; throws std::runtime_error
  // when the store cannot be used.
  explicit Service(ServiceOptions options);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // clientAddress: the caller's network address, for the limits per address; empty in-process.
  Answer Handle(std::string_view titleId, std::string_view operation, std::string_view sessionTicket,
                std::string_view body, std::string_view clientAddress = {});
  // The same without holding the calling thread while the call waits for its turn or its writes:
  // `answered` is called once, here or from work handed to `post`.
  void Handle(std::string_view titleId, std::string_view operation, std::string_view sessionTicket,
              std::string_view body, std::string_view clientAddress, PostWork post, std::function<void(Answer)> answered);
  // The account of a live session on this title (for the push endpoints); none otherwise.
  std::optional<std::int64_t> SessionAccount(std::string_view titleId, std::string_view sessionTicket);

  CloudFunctionRegistry& CloudFunctions();
  bool HostsTitle(std::string_view titleId) const;
  // The hub topics' messages: in-process listeners and the HTTP clients' mailboxes.
  PushBus& Push();
  std::size_t MaxBodyBytes() const;
  // The store's writes and commits so far (group commit), and the writes waiting for it now.
  StoreCounts Store() const;

  struct Core;

 private:
  std::unique_ptr<Core> _core;
};

}  // namespace server
