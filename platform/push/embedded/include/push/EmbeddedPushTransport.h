#pragma once
// The push service of the backend in this process: a subscription is a listener on its push bus.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "push/PushTransport.h"

namespace server {
class Service;
}

namespace push {

class EmbeddedPushTransport final : public PushTransport {
 public:
  explicit EmbeddedPushTransport(std::shared_ptr<server::Service> service);
  ~EmbeddedPushTransport() override;

  void RequestToken(const std::string& titleId, Sink sink, TokenDone done) override;
  void DeleteToken(const std::string& token, Done done) override;
  void Subscribe(const std::string& token, const std::string& topic, Done done) override;
  void Unsubscribe(const std::string& token, const std::string& topic, Done done) override;

 private:
  struct Registration {
    std::string title;
    std::shared_ptr<Sink> sink;
    std::map<std::string, std::uint64_t> subscriptions;  // topic → the bus's subscription
  };
  std::shared_ptr<server::Service> _service;
  std::mutex _mutex;
  std::map<std::string, Registration> _registrations;
  std::uint64_t _nextToken = 1;
};

}  // namespace push
