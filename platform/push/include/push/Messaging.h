#pragma once
// The push-messaging client of an engine run, shaped like the phone's push SDK: a dependency check,
// the default application, a registration token (deleted and requested anew), topic subscription
// and unsubscription as asynchronous tasks, and data messages. Events and task completions happen
// on the main thread. Until the app connects a transport, the dependency check reports the client
// missing and nothing else can succeed.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "push/PushTransport.h"
#include "push/Task.h"

namespace push {

enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableMissing = 2, UnavailableOther = 3 };

struct App {
  std::string name;
};

struct TokenReceivedEventArgs {
  std::string Token;
};

struct MessageReceivedEventArgs {
  std::string From;  // "/topics/<topic>"
  std::map<std::string, std::string> Data;
};

class Messaging {
 public:
  Messaging() = delete;

  // The app's side: the transport, the title whose push service it is (read when a token is
  // requested, so it may be set later than this) and, for a service that wants one, the player's
  // session (read every frame, handed to the transport when it changes).
  static void Connect(std::unique_ptr<PushTransport> transport, std::function<std::string()> titleId,
                      std::function<std::string()> session = {});
  static bool IsConnected();

  static std::shared_ptr<const ValueTask<DependencyStatus>> CheckAndFixDependenciesAsync();
  static App DefaultInstance();
  static engine::Event<const TokenReceivedEventArgs&>& TokenReceived();
  static engine::Event<const MessageReceivedEventArgs&>& MessageReceived();
  static std::shared_ptr<const Task> DeleteTokenAsync();
  static std::shared_ptr<const ValueTask<std::string>> GetTokenAsync();
  static std::shared_ptr<const Task> SubscribeAsync(const std::string& topic);
  static std::shared_ptr<const Task> UnsubscribeAsync(const std::string& topic);

  // The topics subscribed or being subscribed, for tests and the developer console.
  static std::vector<std::string> SubscribedTopics();
};

}  // namespace push
