/*
 * Serve takes the target apart from the front and sends the call to the push endpoints, the
 * service or a 404. Service calls are counted from before Handle until their answer is handed on,
 * from whichever thread. Stop refuses new ones and waits for the count to reach zero.
 */
#include "HttpRoutes.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <nlohmann/json.hpp>
#include <string_view>

#include "PushEndpoints.h"
#include "server/Service.h"

namespace server {

namespace {

bool IsTitleChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
bool IsOperationChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The leading "/<segment>" of path when it is 1 to 64 characters of the kind; the rest follows it.
std::optional<std::string_view> Segment(std::string_view& path, bool (*allowed)(char)) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  std::size_t end = 1;
  while (end < path.size() && allowed(path[end])) ++end;
  // end counts the slash too, so 65 is a 64-character segment; "/ab/api" gives "ab" and leaves
  // "/api".
  if (end == 1 || end > 65) return std::nullopt;
  const std::string_view segment = path.substr(1, end - 1);
  path.remove_prefix(end);
  return segment;
}

}  // namespace

HttpReply ErrorReply(int status, ErrorCode code, const std::string& message) {
  const nlohmann::json body = {{"httpCode", status}, {"errorCode", static_cast<int>(code)}, {"errorMessage", message}};
  // Text that is not valid UTF-8 is replaced, as dump would otherwise throw.
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 0};
}

HttpRoutes::HttpRoutes(Service& service, boost::asio::io_context& io)
    : _service(service), _io(io), _push(std::make_unique<PushEndpoints>(service, io)) {}

HttpRoutes::~HttpRoutes() = default;

std::size_t HttpRoutes::MaxBodyBytes() const { return _service.MaxBodyBytes(); }

void HttpRoutes::Serve(HttpCall call, HttpResponder respond) {
  std::string_view path = call.target;
  const auto title = Segment(path, IsTitleChar);
  // "/pushy" must not match, so the character after the word is checked.
  if (title && path.substr(0, 5) == "/push" && (path.size() == 5 || path[5] == '/' || path[5] == '?')) {
    _push->Serve(std::string(*title), std::string(path.substr(5)), call, respond);
    return;
  }
  if (title && call.method == "POST" && path.substr(0, 4) == "/api") {
    path.remove_prefix(4);
    const auto operation = Segment(path, IsOperationChar);
    // Nothing may follow the operation: a trailing slash or a query ends in the 404.
    if (operation && path.empty()) {
      {
        const std::lock_guard lock(_mutex);
        // Checked and counted under one lock, so no call can slip in after Stop has seen zero.
        if (!_stopping) ++_underWay;
        else return respond(ErrorReply(503, ErrorCode::Internal, "the service is stopping"));
      }
      _service.Handle(
          *title, *operation, call.sessionTicket, call.body, call.clientAddress,
          [this](std::function<void()> work) { boost::asio::post(_io, std::move(work)); },
          [this, respond](Answer answer) {
            // Answered before Ended, so Stop cannot return with this answer still to be given.
            respond({answer.status, std::move(answer.body), answer.retryAfterSeconds});
            Ended();
          });
      return;
    }
  }
  // The path is the client's own text; it is not echoed back.
  respond(ErrorReply(404, ErrorCode::InvalidArgument, "there is nothing at this address; calls are POST /<TitleId>/api/<Operation>"));
}

void HttpRoutes::Ended() {
  const std::lock_guard lock(_mutex);
  // Notified under the lock, so a waiting Stop cannot return and let _ended be destroyed during
  // the call.
  if (--_underWay == 0) _ended.notify_all();
}

void HttpRoutes::Stop() {
  _push->Stop();
  std::unique_lock lock(_mutex);
  _stopping = true;
  _ended.wait(lock, [&] { return _underWay == 0; });
}

}  // namespace server
