#pragma once
// How the push client reaches the push service: in-process or over HTTP. Every call answers through
// its callback, on any thread, possibly before the call returns; the client brings the answers and
// the messages to the main thread. A token names the client's registration (its mailbox).
#include <functional>
#include <map>
#include <string>

namespace push {

struct PushMessage {
  std::string topic;
  std::map<std::string, std::string> data;
};

class PushTransport {
 public:
  using Done = std::function<void(std::string error)>;  // empty error: done
  using TokenDone = std::function<void(std::string token, std::string error)>;
  using Sink = std::function<void(PushMessage message)>;

  virtual ~PushTransport() = default;
  // The player's session with the service, empty while logged out; called on the main thread
  // whenever it changes. A service that wants one holds its calls until there is one.
  virtual void SetSession(const std::string& /*ticket*/) {}
  // A new registration within the title (the service's project); its messages go to sink from the
  // moment a subscription is confirmed.
  virtual void RequestToken(const std::string& titleId, Sink sink, TokenDone done) = 0;
  virtual void DeleteToken(const std::string& token, Done done) = 0;
  virtual void Subscribe(const std::string& token, const std::string& topic, Done done) = 0;
  virtual void Unsubscribe(const std::string& token, const std::string& topic, Done done) = 0;
};

}  // namespace push
