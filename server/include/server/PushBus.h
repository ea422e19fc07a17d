#pragma once
// The service's push messages: one topic per hub ID, within a title. A message is a map of text
// data entries, as a push service delivers them. In-process listeners hear every message of the
// topics they subscribed to (the embedded game's push client); clients over HTTP hold a mailbox,
// named by a registration token, that collects the messages of its topics until they poll.
//
// Listeners run on the publishing thread, outside the bus's lock, after the publishing call has
// committed; they must be quick and may subscribe or unsubscribe. A mailbox keeps at most
// `maxQueued` messages (the oldest are dropped) and is closed when nobody polled it for
// `idleLifetime`. A mailbox belongs to a player's account, which holds one: a new one replaces the
// account's old one (closing it), so that a player who registers again and again holds one place.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/Clock.h"

namespace server {

struct PushMessage {
  std::string title;
  std::string topic;
  std::map<std::string, std::string> data;
};

struct PushBusLimits {
  std::size_t maxMailboxes = 4096;
  std::size_t maxTopicsPerMailbox = 256;
  std::size_t maxQueued = 256;
  // Well above a poll's wait and a troubled client's longest back-off, so a live client keeps its box.
  std::chrono::seconds idleLifetime{120};
};

class PushBus {
 public:
  using Listener = std::function<void(const PushMessage&)>;
  using SubscriptionId = std::uint64_t;

  explicit PushBus(Clock& clock, PushBusLimits limits = {});
  PushBus(const PushBus&) = delete;
  PushBus& operator=(const PushBus&) = delete;

  // In-process listeners.
  SubscriptionId Subscribe(const std::string& title, const std::string& topic, Listener listener);
  void Unsubscribe(SubscriptionId subscription);  // unknown IDs are ignored

  void Publish(const PushMessage& message);

  // Mailboxes. None when the bus already holds its limit of mailboxes.
  std::optional<std::string> OpenMailbox(const std::string& title, std::int64_t owner);
  bool CloseMailbox(const std::string& token);  // false: no such mailbox
  enum class TopicChange { Done, NoMailbox, TooManyTopics };
  TopicChange SubscribeMailbox(const std::string& token, const std::string& topic);
  TopicChange UnsubscribeMailbox(const std::string& token, const std::string& topic);
  // The messages waiting now, oldest first (maybe none), or none when there is no such mailbox for
  // this title. A poll that waits does so with Notify, holding no thread.
  std::optional<std::vector<PushMessage>> Take(const std::string& title, const std::string& token);
  // Calls wake once (on the publishing thread, outside the bus's lock) when a message waits in the
  // mailbox, at once if one does already, or when the mailbox closes or WakeAll is called. A later
  // call replaces the wake, calling the one it replaces. False: no such mailbox.
  bool Notify(const std::string& token, std::function<void()> wake);
  // Calls every wake at once (a stopping server must not hang on its polls).
  void WakeAll();
  // The mailboxes whose poll waits now (with a wake in place).
  std::size_t WaitingPolls();

 private:
  struct Subscription {
    std::string title;
    std::string topic;
    std::shared_ptr<Listener> listener;
  };
  struct Mailbox {
    std::string title;
    std::int64_t owner = 0;
    std::set<std::string> topics;
    std::vector<PushMessage> queued;
    std::chrono::steady_clock::time_point lastSeen;
    std::function<void()> wake;
  };
  using Wakes = std::vector<std::function<void()>>;
  // Both hand the wakes of the mailboxes they close to the caller, to call outside the lock.
  void DropIdleMailboxes(std::chrono::steady_clock::time_point now, Wakes& wakes);
  void Close(std::map<std::string, Mailbox, std::less<>>::iterator mailbox, Wakes& wakes);

  Clock& _clock;
  PushBusLimits _limits;
  std::mutex _mutex;
  SubscriptionId _nextSubscription = 1;
  std::map<SubscriptionId, Subscription> _subscriptions;
  std::map<std::string, Mailbox, std::less<>> _mailboxes;
  std::map<std::int64_t, std::string> _byOwner;  // each account's one mailbox
};

}  // namespace server
