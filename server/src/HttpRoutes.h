#pragma once
// Where a request goes: POST /<TitleId>/api/<Operation> to the service, /<TitleId>/push... to the
// push endpoints; anything else is answered 404 with the error object. A call to the service holds
// none of the server's threads while it waits for its player's turn or for its writes: its later
// work is posted to the server's threads and its answer handed to the connection when it comes.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "HttpMessages.h"

namespace boost::asio {
class io_context;
}

namespace server {

class PushEndpoints;
class Service;

class HttpRoutes {
 public:
  HttpRoutes(Service& service, boost::asio::io_context& io);
  ~HttpRoutes();
  void Serve(HttpCall call, HttpResponder respond);
  // Long polls answer at once from now on, and calls to the service are refused; returns once the
  // calls under way have answered (the server's threads must still run).
  void Stop();
  std::size_t MaxBodyBytes() const;

 private:
  void Ended();  // a call to the service has answered

  Service& _service;
  boost::asio::io_context& _io;
  std::unique_ptr<PushEndpoints> _push;
  std::mutex _mutex;
  std::condition_variable _ended;
  std::size_t _underWay = 0;
  bool _stopping = false;
};

}  // namespace server
