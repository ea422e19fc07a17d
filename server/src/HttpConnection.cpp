#include "HttpConnection.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/range/iterator_range.hpp>
#include <boost/beast/http/write.hpp>

#include "HttpRoutes.h"

namespace server {

namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

// Whether every Transfer-Encoding field together names chunked alone (or nothing).
template <class Request>
bool ChunkedOnly(const Request& request) {
  std::size_t codings = 0;
  bool chunked = true;
  for (const auto& field : boost::make_iterator_range(request.equal_range(http::field::transfer_encoding)))
    for (const auto& coding : http::token_list(field.value())) {
      ++codings;
      chunked = chunked && beast::iequals(coding, "chunked");
    }
  return codings <= 1 && chunked;
}

HttpReply FramingOverLimit() {
  return ErrorReply(413, ErrorCode::InvalidArgument, "the request's chunk framing (sizes, extensions, trailers) is over its limit");
}

}  // namespace

HttpConnection::HttpConnection(boost::asio::ip::tcp::socket socket, std::string address, HttpRoutes& routes,
                               ConnectionRegistry& registry, const HttpServerOptions& options)
    : _stream(std::move(socket)),
      _address(std::move(address)),
      _routes(routes),
      _registry(registry),
      _options(options),
      _buffer(options.maxHeaderBytes + options.maxFramingBytes) {}

HttpConnection::~HttpConnection() { _registry.Leave(this); }

void HttpConnection::Run() {
  // Small JSON answers must not wait for the peer's delayed acknowledgement.
  boost::system::error_code ignored;
  _stream.socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
  boost::asio::dispatch(_stream.get_executor(), [self = shared_from_this()] { self->ReadNext(); });
}

void HttpConnection::Close() {
  boost::asio::post(_stream.get_executor(), [self = shared_from_this()] { self->Shutdown(); });
}

void HttpConnection::ReadNext() {
  _parser.emplace();
  _parser->header_limit(static_cast<std::uint32_t>(_options.maxHeaderBytes));
  _parser->body_limit(_routes.MaxBodyBytes());
  // The header must be whole soon after the connection starts waiting for it, however it trickles
  // in: a connection that idles or drips holds its place for a few seconds at most.
  _stream.expires_after(_options.headerDeadline);
  http::async_read_header(_stream, _buffer, *_parser,
                          [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                            self->OnHeader(error);
                          });
}

void HttpConnection::OnHeader(const boost::system::error_code& error) {
  if (error == http::error::buffer_overflow)
    return Write(ErrorReply(431, ErrorCode::InvalidArgument, "the request header is over its limit"), false);
  if (error) return OnReadFailed(error);
  const Request& request = _parser->get();
  if (static_cast<std::size_t>(std::distance(request.begin(), request.end())) > _options.maxHeaderFields)
    return Write(ErrorReply(431, ErrorCode::InvalidArgument, "the request has too many header fields"), false);
  // Chunked is the one transfer coding read here; a body in any other would be taken as it came.
  if (!ChunkedOnly(request))
    return Write(ErrorReply(501, ErrorCode::InvalidArgument, "transfer codings other than chunked are not accepted"), false);
  // Compressed bodies are refused: their size is not known before they are inflated.
  if (const auto encoding = request[http::field::content_encoding]; !encoding.empty() && encoding != "identity")
    return Write(ErrorReply(415, ErrorCode::InvalidArgument, "compressed request bodies are not accepted"), false);
  if (_parser->is_done()) return OnBody({});
  // A client that asks first (curl does for bodies over 1 KiB) is told to go on, within the limits
  // already checked.
  if (beast::iequals(request[http::field::expect], "100-continue")) {
    auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
    return http::async_write(_stream, *goOn, [self = shared_from_this(), goOn](const boost::system::error_code& e, std::size_t) {
      if (e) return self->Shutdown();
      self->ReadBody();
    });
  }
  ReadBody();
}

void HttpConnection::ReadBody() {
  // The body has a deadline of its own, from the end of the header.
  _stream.expires_after(_options.bodyDeadline);
  _bodyPhaseBytes = 0;
  ReadBodyPart();
}

void HttpConnection::ReadBodyPart() {
  http::async_read_some(_stream, _buffer, *_parser,
                        [self = shared_from_this()](const boost::system::error_code& e, std::size_t consumed) {
                          self->OnBodyPart(e, consumed);
                        });
}

void HttpConnection::OnBodyPart(const boost::system::error_code& error, std::size_t consumed) {
  if (error == http::error::buffer_overflow) return Write(FramingOverLimit(), false);
  if (error) return OnReadFailed(error);
  // What is not body is framing: chunk sizes, extensions and trailers. They count too, so that
  // the whole request is bounded and not only its body.
  _bodyPhaseBytes += consumed;
  if (_bodyPhaseBytes - _parser->get().body().size() > _options.maxFramingBytes) return Write(FramingOverLimit(), false);
  if (!_parser->is_done()) return ReadBodyPart();
  OnBody({});
}

void HttpConnection::OnBody(const boost::system::error_code& error) {
  if (error) return OnReadFailed(error);
  _stream.expires_never();
  if (!_registry.Serving(this)) return Shutdown();  // closed for room meanwhile
  Request& request = _parser->get();
  const bool keepAlive = request.keep_alive();
  // A service whose clock follows its client's (a paced session on loopback) is told the time first.
  if (_options.onClientTime)
    if (const auto told = request["X-Client-Time"]; !told.empty()) _options.onClientTime(std::string_view(told.data(), told.size()));
  HttpCall call{std::string(request.method_string()), std::string(request.target()),
                std::string(request["X-Session"]), std::move(request.body()), _address};
  // The answer may come from another thread (a long poll's wake): it is written on this strand.
  _routes.Serve(std::move(call), [self = shared_from_this(), keepAlive](HttpReply reply) {
    boost::asio::post(self->_stream.get_executor(),
                      [self, keepAlive, reply = std::move(reply)]() mutable { self->Write(std::move(reply), keepAlive); });
  });
}

void HttpConnection::OnReadFailed(const boost::system::error_code& error) {
  if (error == http::error::body_limit)
    return Write(ErrorReply(413, ErrorCode::InvalidArgument,
                            "the request body is over the limit of " + std::to_string(_routes.MaxBodyBytes()) + " bytes"),
                 false);
  if (error == http::error::header_limit)
    return Write(ErrorReply(431, ErrorCode::InvalidArgument, "the request header is over its limit"), false);
  const bool malformed = error.category() == make_error_code(http::error::end_of_stream).category() && error != http::error::end_of_stream &&
                         error != http::error::partial_message;
  if (malformed) return Write(ErrorReply(400, ErrorCode::InvalidArgument, "the request is not well-formed HTTP"), false);
  Shutdown();  // the peer left, or its deadline passed
}

void HttpConnection::Write(HttpReply reply, bool keepAlive) {
  auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status), 11);
  response->set(http::field::content_type, "application/json");
  if (reply.retryAfterSeconds > 0) response->set(http::field::retry_after, std::to_string(reply.retryAfterSeconds));
  response->keep_alive(keepAlive);
  response->body() = std::move(reply.body);
  response->prepare_payload();
  _response = response;
  _stream.expires_after(_options.bodyDeadline);
  http::async_write(_stream, *response,
                    [self = shared_from_this(), keepAlive](const boost::system::error_code& error, std::size_t) {
                      self->_response.reset();
                      if (error) return self->Shutdown();
                      self->_registry.Waiting(self.get());
                      if (!keepAlive) return self->Linger();
                      self->ReadNext();
                    });
}

void HttpConnection::Linger() {
  // A refused request may still be arriving: closing with its bytes unread would reset the
  // connection before the client reads the answer. So the sending side closes first and what
  // still comes is read and dropped, for a bounded time and amount.
  boost::system::error_code ignored;
  _stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
  _stream.expires_after(std::chrono::seconds(2));
  _drained = 0;
  Drain();
}

void HttpConnection::Drain() {
  _buffer.clear();
  _stream.async_read_some(_buffer.prepare(_buffer.max_size()),
                          [self = shared_from_this()](const boost::system::error_code& error, std::size_t read) {
                            self->_drained += read;
                            if (error || self->_drained > kMaxDrainBytes) return self->Shutdown();
                            self->Drain();
                          });
}

void HttpConnection::Shutdown() {
  boost::system::error_code ignored;
  _stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
  _stream.socket().close(ignored);
}

}  // namespace server
