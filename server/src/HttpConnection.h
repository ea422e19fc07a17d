#pragma once
// One client connection of the HTTP server: reads a request at a time within its limits, hands it
// to the routes and writes the answer, on the connection's own strand. Included by HttpServer.cpp
// only (it brings Boost.Beast).
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>

#include "ConnectionRegistry.h"
#include "HttpMessages.h"
#include "server/HttpServer.h"

namespace server {

class HttpRoutes;

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(boost::asio::ip::tcp::socket socket, std::string address, HttpRoutes& routes,
                 ConnectionRegistry& registry, const HttpServerOptions& options);
  ~HttpConnection();
  void Run();
  void Close();  // from any thread

 private:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;
  void ReadNext();
  void OnHeader(const boost::system::error_code& error);
  void ReadBody();
  void ReadBodyPart();
  void OnBodyPart(const boost::system::error_code& error, std::size_t consumed);
  void OnBody(const boost::system::error_code& error);
  void OnReadFailed(const boost::system::error_code& error);
  void Write(HttpReply reply, bool keepAlive);
  void Linger();  // after a refusal that closes the connection
  void Drain();
  void Shutdown();
  static constexpr std::size_t kMaxDrainBytes = 4 * 1024 * 1024;

  boost::beast::tcp_stream _stream;
  std::string _address;
  HttpRoutes& _routes;
  ConnectionRegistry& _registry;
  const HttpServerOptions& _options;
  boost::beast::flat_buffer _buffer;  // bounded: a chunk's line or the trailers must fit in it
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
  std::shared_ptr<void> _response;  // the answer being written
  std::size_t _drained = 0;
  std::size_t _bodyPhaseBytes = 0;  // read since the header: the body with its chunk framing
};

}  // namespace server
