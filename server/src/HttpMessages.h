#pragma once
// A request as the HTTP layer hands it on, and the answer it writes, without the HTTP library.
#include <functional>
#include <string>

#include "server/ApiError.h"

namespace server {

struct HttpCall {
  std::string method;  // "GET", "POST", ...
  std::string target;  // the path with its query
  std::string sessionTicket;  // the header "X-Session"
  std::string body;
  std::string clientAddress;
};

struct HttpReply {
  int status = 200;
  std::string body;  // JSON
  int retryAfterSeconds = 0;  // sent as "Retry-After" when over 0
};

// Answers are given once, from any thread.
using HttpResponder = std::function<void(HttpReply)>;

// The service's error object; the message is ours, never an exception's or a library's text.
HttpReply ErrorReply(int status, ErrorCode code, const std::string& message);

}  // namespace server
