/*
 * Keeps a map from generated tokens to registrations and turns each call into a direct one on the
 * service's push bus, answering before the call returns. The other calls look up a token from
 * RequestToken and answer with an error when it is unknown. One mutex guards the map and is
 * released before a callback runs, so a callback may call the transport again.
 */
#include "push/EmbeddedPushTransport.h"

#include "server/Service.h"

namespace push {

EmbeddedPushTransport::EmbeddedPushTransport(std::shared_ptr<server::Service> service) : _service(std::move(service)) {}

EmbeddedPushTransport::~EmbeddedPushTransport() {
  std::lock_guard lock(_mutex);
  for (auto& [token, registration] : _registrations)
    for (auto& [topic, id] : registration.subscriptions) _service->Push().Unsubscribe(id);
}

void EmbeddedPushTransport::RequestToken(const std::string& titleId, Sink sink, TokenDone done) {
  if (!_service->HostsTitle(titleId)) return done({}, "there is no title " + titleId);
  std::string token;
  {
    std::lock_guard lock(_mutex);
    token = "embedded-" + std::to_string(_nextToken++);
    _registrations[token] = {titleId, std::make_shared<Sink>(std::move(sink)), {}};
  }
  done(token, {});
}

void EmbeddedPushTransport::DeleteToken(const std::string& token, Done done) {
  std::unique_lock lock(_mutex);
  const auto it = _registrations.find(token);
  if (it == _registrations.end()) {
    lock.unlock();
    return done("there is no registration with this token");
  }
  for (auto& [topic, id] : it->second.subscriptions) _service->Push().Unsubscribe(id);
  _registrations.erase(it);
  lock.unlock();
  done({});
}

void EmbeddedPushTransport::Subscribe(const std::string& token, const std::string& topic, Done done) {
  std::unique_lock lock(_mutex);
  const auto it = _registrations.find(token);
  if (it == _registrations.end()) {
    lock.unlock();
    return done("there is no registration with this token");
  }
  Registration& registration = it->second;
  // A topic already subscribed still answers as done; subscribing twice would overwrite the stored
  // id and leave the first listener with no way to cancel it.
  if (!registration.subscriptions.contains(topic)) {
    // The listener holds the sink weakly: after the registration is erased a late message finds no
    // sink and is dropped, while a delivery under way keeps the sink alive.
    std::weak_ptr<Sink> sink = registration.sink;
    registration.subscriptions[topic] =
        _service->Push().Subscribe(registration.title, topic, [sink](const server::PushMessage& message) {
          if (const auto alive = sink.lock()) (*alive)({message.topic, message.data});
        });
  }
  lock.unlock();
  done({});
}

void EmbeddedPushTransport::Unsubscribe(const std::string& token, const std::string& topic, Done done) {
  std::unique_lock lock(_mutex);
  const auto it = _registrations.find(token);
  if (it == _registrations.end()) {
    lock.unlock();
    return done("there is no registration with this token");
  }
  // A topic that was not subscribed is no error: it answers as done.
  if (const auto sub = it->second.subscriptions.find(topic); sub != it->second.subscriptions.end()) {
    _service->Push().Unsubscribe(sub->second);
    it->second.subscriptions.erase(sub);
  }
  lock.unlock();
  done({});
}

}  // namespace push
