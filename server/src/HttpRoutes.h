#pragma once
// Where a request goes: POST /<TitleId>/api/<Operation> to the service, /<TitleId>/push... to the
// push endpoints; anything else is answered 404 with the error object.
#include <memory>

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
  void Stop();  // long polls answer at once from now on
  std::size_t MaxBodyBytes() const;

 private:
  Service& _service;
  std::unique_ptr<PushEndpoints> _push;
};

}  // namespace server
