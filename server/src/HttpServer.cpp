#include "server/HttpServer.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "HttpConnection.h"
#include "HttpRoutes.h"
#include "server/CpuBudget.h"
#include "server/Service.h"

namespace server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

int ThreadCount(int asked) { return asked > 0 ? asked : UsableCoresOfThisProcess(); }

}  // namespace

struct HttpServer::Impl {
  Impl(Service& service, HttpServerOptions serverOptions)
      : options(std::move(serverOptions)),
        registry(options.maxConnections, options.maxConnectionsPerAddress),
        routes(service, io),
        acceptor(net::make_strand(io)),
        retryTimer(acceptor.get_executor()) {}

  void Bind() {
    boost::system::error_code error;
    const auto address = net::ip::make_address(options.host, error);
    if (error) throw std::runtime_error("cannot listen on " + options.host + ": not an IP address");
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(options.port));
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (error == net::error::address_in_use)
      throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port) +
                               ": the port is taken by another program");
    if (!error) acceptor.listen(options.listenBacklog, error);
    if (error)
      throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port) + ": " +
                               error.message());
    port = acceptor.local_endpoint().port();
  }

  void Accept() {
    acceptor.async_accept(net::make_strand(io), [this](const boost::system::error_code& error, tcp::socket socket) {
      if (error == net::error::operation_aborted || !acceptor.is_open()) return;
      if (error) {
        // Out of descriptors or memory: try again shortly rather than spin.
        retryTimer.expires_after(std::chrono::milliseconds(50));
        retryTimer.async_wait([this](const boost::system::error_code& e) {
          if (!e) Accept();
        });
        return;
      }
      Admit(std::move(socket));
      Accept();
    });
  }

  void Admit(tcp::socket socket) {
    boost::system::error_code error;
    const auto peer = socket.remote_endpoint(error);
    if (error) return;
    std::string address = peer.address().to_string();
    auto connection = std::make_shared<HttpConnection>(std::move(socket), address, routes, registry, options);
    // At a cap the connection that has waited longest for its request makes room; when every one
    // at the cap is serving a request, the new one is closed at once.
    if (!registry.Admit(connection, address)) return;
    connection->Run();
  }

  HttpServerOptions options;
  ConnectionRegistry registry;  // outlives the connections, which the io_context may still hold
  net::io_context io;
  HttpRoutes routes;
  tcp::acceptor acceptor;
  net::steady_timer retryTimer;
  std::vector<std::thread> threads;
  int port = 0;
  bool started = false;
  bool stopped = false;
};

HttpServer::HttpServer(Service& service, HttpServerOptions options)
    : _impl(std::make_unique<Impl>(service, std::move(options))) {
  _impl->Bind();
}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Port() const { return _impl->port; }
HttpServerCounts HttpServer::Counts() const {
  const ConnectionCounts counts = _impl->registry.Counts();
  return {counts.open, counts.waiting};
}
const std::string& HttpServer::Host() const { return _impl->options.host; }

void HttpServer::Start() {
  if (_impl->started || _impl->stopped) return;
  _impl->started = true;
  net::post(_impl->acceptor.get_executor(), [impl = _impl.get()] { impl->Accept(); });
  for (int i = ThreadCount(_impl->options.threads); i > 0; --i) _impl->threads.emplace_back([impl = _impl.get()] { impl->io.run(); });
}

void HttpServer::Stop() {
  if (_impl->stopped) return;
  _impl->stopped = true;
  _impl->routes.Stop();
  _impl->io.stop();
  for (auto& thread : _impl->threads) thread.join();
  // Nothing runs now: the port is given back and every client sees its connection end.
  boost::system::error_code ignored;
  _impl->acceptor.close(ignored);
  _impl->registry.CloseAll();
  // Close posted its work to a stopped context; run it to the end.
  _impl->io.restart();
  _impl->io.run_for(std::chrono::milliseconds(100));
  // A poll that began waiting during the stop leaves no wake behind in the service's bus.
  _impl->routes.Stop();
}

}  // namespace server
