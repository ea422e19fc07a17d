#include "Scripts/Manager/FirebaseManager.h"

#include <algorithm>

#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Events/MapEvents.h"

namespace game {

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& topic) {
  return std::find(list.begin(), list.end(), topic) != list.end();
}

}  // namespace

void FirebaseManager::Init() {
  _isInitialized = false;
  StartCoroutine(CheckDependencies());
}

engine::Routine FirebaseManager::CheckDependencies() {
  const auto check = push::Messaging::CheckAndFixDependenciesAsync();
  co_await engine::WaitUntil{[check] { return check->IsCompleted(); }};
  const auto status = check->Result();
  if (status != push::DependencyStatus::Available) {
    engine::Log::Error("[FirebaseManager] Could not resolve all Firebase dependencies: " +
                       std::to_string(static_cast<int>(status)));
    co_return;
  }
  InitializeFirebase();
}

void FirebaseManager::InitializeFirebase() {
  _appReference = push::Messaging::DefaultInstance();
  _messaging += push::Messaging::TokenReceived().Subscribe(this, &FirebaseManager::OnTokenReceived);
  _messaging += push::Messaging::MessageReceived().Subscribe(this, &FirebaseManager::OnMessageReceived);
  StartCoroutine(RefreshToken());
}

engine::Routine FirebaseManager::RefreshToken() {
  const auto deleted = push::Messaging::DeleteTokenAsync();
  co_await engine::WaitUntil{[deleted] { return deleted->IsCompleted(); }};
  if (deleted->IsFaulted()) {
    engine::Log::Error("[FirebaseManager] Could not delete the registration token: " + deleted->Error());
    co_return;
  }
  const auto requested = push::Messaging::GetTokenAsync();
  co_await engine::WaitUntil{[requested] { return requested->IsCompleted(); }};
  if (requested->IsFaulted()) {
    engine::Log::Error("[FirebaseManager] Could not get a registration token: " + requested->Error());
    co_return;
  }
  _isInitialized = true;
  engine::Log::Info("[FirebaseManager] The push client is ready");
}

void FirebaseManager::OnTokenReceived(const push::TokenReceivedEventArgs& token) { _registrationToken = token.Token; }

void FirebaseManager::OnMessageReceived(const push::MessageReceivedEventArgs& message) {
  if (message.Data.empty()) return;
  for (const auto& [key, value] : message.Data) {
    if (key.find(PN_HUBINFO_MSG) == std::string::npos) continue;
    const auto hubs = FromJsonText<std::vector<MapHubUpdateResult>>(value, "the hub states of a push message");
    // The rest of a message whose hub states cannot be read is not trusted either.
    if (!hubs) return;
    MapEvents::OnHubServerUpdatedInvoke(*hubs);
  }
}

void FirebaseManager::SubscribeToTopic(const std::string& topic) {
  if (!Holds(_topicsToSubscribe, topic)) {
    _topicsToSubscribe.push_back(topic);
    std::erase(_topicsToUnsubscribe, topic);
  }
  if (!_subscriptionCR.IsRunning() && !_topicsToSubscribe.empty())
    _subscriptionCR = StartCoroutine(TopicSubscriptionCoroutine());
}

void FirebaseManager::UnsubscribeTopic(const std::string& topicToUnsubscribe) {
  if (!Holds(_topicsToUnsubscribe, topicToUnsubscribe)) _topicsToUnsubscribe.push_back(topicToUnsubscribe);
  if (!_unsubscriptionCR.IsRunning() && !_topicsToUnsubscribe.empty())
    _unsubscriptionCR = StartCoroutine(TopicUnsubscriptionCoroutine());
}

engine::Routine FirebaseManager::TopicSubscriptionCoroutine() {
  int subscribed = 0;
  while (!_topicsToSubscribe.empty()) {
    const std::string topic = _topicsToSubscribe.front();
    _topicsToSubscribe.erase(_topicsToSubscribe.begin());
    const auto task = TopicSubscription(topic);
    co_await engine::WaitUntil{[task] { return task->IsCompleted(); }};
    if (task->IsFaulted())
      engine::Log::Error("[FirebaseManager] Error occured when trying to subscribe to topic " + topic +
                         "! Err: " + task->Error());
    else
      ++subscribed;
  }
  engine::Log::Info("[FirebaseManager] Subscribed to " + std::to_string(subscribed) + " hub topics");
  _subscriptionCR = {};
}

engine::Routine FirebaseManager::TopicUnsubscriptionCoroutine() {
  while (!_topicsToUnsubscribe.empty()) {
    const std::string topic = _topicsToUnsubscribe.front();
    _topicsToUnsubscribe.erase(_topicsToUnsubscribe.begin());
    const auto task = TopicUnsubscription(topic);
    co_await engine::WaitUntil{[task] { return task->IsCompleted(); }};
    if (task->IsFaulted())
      engine::Log::Error("[FirebaseManager] Error occured when trying to unsubscribe from topic " + topic +
                         "! Err: " + task->Error());
  }
  _unsubscriptionCR = {};
}

std::shared_ptr<const push::Task> FirebaseManager::TopicSubscription(const std::string& topicName) {
  return push::Messaging::SubscribeAsync(topicName);
}

std::shared_ptr<const push::Task> FirebaseManager::TopicUnsubscription(const std::string& topicName) {
  return push::Messaging::UnsubscribeAsync(topicName);
}

}  // namespace game
