#include "server/PushBus.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Secrets.h"

namespace server {

PushBus::PushBus(Clock& clock, PushBusLimits limits) : _clock(clock), _limits(limits) {}

PushBus::SubscriptionId PushBus::Subscribe(const std::string& title, const std::string& topic, Listener listener) {
  std::lock_guard lock(_mutex);
  const SubscriptionId id = _nextSubscription++;
  _subscriptions[id] = {title, topic, std::make_shared<Listener>(std::move(listener))};
  return id;
}

void PushBus::Unsubscribe(SubscriptionId subscription) {
  std::lock_guard lock(_mutex);
  _subscriptions.erase(subscription);
}

namespace {

void CallAll(std::vector<std::function<void()>>& wakes) {
  for (auto& wake : wakes)
    if (wake) wake();
}

}  // namespace

void PushBus::Publish(const PushMessage& message) {
  std::vector<std::shared_ptr<Listener>> listeners;
  Wakes wakes;
  {
    std::lock_guard lock(_mutex);
    for (const auto& [id, subscription] : _subscriptions)
      if (subscription.title == message.title && subscription.topic == message.topic)
        listeners.push_back(subscription.listener);
    for (auto& [token, mailbox] : _mailboxes) {
      if (mailbox.title != message.title || !mailbox.topics.contains(message.topic)) continue;
      if (mailbox.queued.size() >= _limits.maxQueued) mailbox.queued.erase(mailbox.queued.begin());
      mailbox.queued.push_back(message);
      if (mailbox.wake) wakes.push_back(std::exchange(mailbox.wake, nullptr));
    }
  }
  // Outside the lock: a listener may subscribe or unsubscribe, a wake may poll.
  CallAll(wakes);
  for (const auto& listener : listeners) (*listener)(message);
}

std::optional<std::string> PushBus::OpenMailbox(const std::string& title, std::int64_t owner) {
  Wakes wakes;
  std::optional<std::string> token;
  {
    std::lock_guard lock(_mutex);
    const auto now = _clock.Monotonic();
    DropIdleMailboxes(now, wakes);
    if (const auto old = _byOwner.find(owner); old != _byOwner.end()) Close(_mailboxes.find(old->second), wakes);
    if (_mailboxes.size() < _limits.maxMailboxes) {
      token = RandomHex(16);
      _mailboxes[*token] = Mailbox{title, owner, {}, {}, now, nullptr};
      _byOwner[owner] = *token;
    }
  }
  CallAll(wakes);
  return token;
}

bool PushBus::CloseMailbox(const std::string& token) {
  Wakes wakes;
  bool closed = false;
  {
    std::lock_guard lock(_mutex);
    const auto found = _mailboxes.find(token);
    closed = found != _mailboxes.end();
    if (closed) Close(found, wakes);
  }
  CallAll(wakes);
  return closed;
}

PushBus::TopicChange PushBus::SubscribeMailbox(const std::string& token, const std::string& topic) {
  std::lock_guard lock(_mutex);
  const auto found = _mailboxes.find(token);
  if (found == _mailboxes.end()) return TopicChange::NoMailbox;
  auto& topics = found->second.topics;
  if (!topics.contains(topic) && topics.size() >= _limits.maxTopicsPerMailbox) return TopicChange::TooManyTopics;
  topics.insert(topic);
  found->second.lastSeen = _clock.Monotonic();
  return TopicChange::Done;
}

PushBus::TopicChange PushBus::UnsubscribeMailbox(const std::string& token, const std::string& topic) {
  std::lock_guard lock(_mutex);
  const auto found = _mailboxes.find(token);
  if (found == _mailboxes.end()) return TopicChange::NoMailbox;
  found->second.topics.erase(topic);
  found->second.lastSeen = _clock.Monotonic();
  return TopicChange::Done;
}

std::optional<std::vector<PushMessage>> PushBus::Take(const std::string& title, const std::string& token) {
  Wakes wakes;
  std::optional<std::vector<PushMessage>> messages;
  {
    std::lock_guard lock(_mutex);
    DropIdleMailboxes(_clock.Monotonic(), wakes);
    const auto found = _mailboxes.find(token);
    if (found != _mailboxes.end() && found->second.title == title) {
      found->second.lastSeen = _clock.Monotonic();
      messages = std::exchange(found->second.queued, {});
    }
  }
  CallAll(wakes);
  return messages;
}

bool PushBus::Notify(const std::string& token, std::function<void()> wake) {
  Wakes wakes;
  bool found = false;
  {
    std::lock_guard lock(_mutex);
    const auto mailbox = _mailboxes.find(token);
    found = mailbox != _mailboxes.end();
    if (found) {
      if (mailbox->second.wake) wakes.push_back(std::exchange(mailbox->second.wake, nullptr));
      if (mailbox->second.queued.empty()) mailbox->second.wake = std::move(wake);
      else wakes.push_back(std::move(wake));
    }
  }
  CallAll(wakes);
  return found;
}

void PushBus::WakeAll() {
  Wakes wakes;
  {
    std::lock_guard lock(_mutex);
    for (auto& [token, mailbox] : _mailboxes)
      if (mailbox.wake) wakes.push_back(std::exchange(mailbox.wake, nullptr));
  }
  CallAll(wakes);
}

std::size_t PushBus::WaitingPolls() {
  std::lock_guard lock(_mutex);
  return static_cast<std::size_t>(
      std::count_if(_mailboxes.begin(), _mailboxes.end(), [](const auto& entry) { return entry.second.wake != nullptr; }));
}

void PushBus::DropIdleMailboxes(std::chrono::steady_clock::time_point now, Wakes& wakes) {
  for (auto it = _mailboxes.begin(); it != _mailboxes.end();) {
    const auto next = std::next(it);
    if (now - it->second.lastSeen > _limits.idleLifetime) Close(it, wakes);
    it = next;
  }
}

void PushBus::Close(std::map<std::string, Mailbox, std::less<>>::iterator mailbox, Wakes& wakes) {
  if (mailbox->second.wake) wakes.push_back(std::move(mailbox->second.wake));
  if (const auto owned = _byOwner.find(mailbox->second.owner); owned != _byOwner.end() && owned->second == mailbox->first)
    _byOwner.erase(owned);
  _mailboxes.erase(mailbox);
}

}  // namespace server
