#pragma once
// The push messages of the hubs: sets up the push client, turns its data messages that carry hub
// states into MapEvents::OnHubServerUpdated, and keeps one topic per registered hub (named by the
// hub's unique ID) through two first-in, first-out queues, each sending one request at a time.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/MonoSingleton.h"
#include "push/Messaging.h"

namespace game {

class FirebaseManager : public MonoSingleton<FirebaseManager> {
 public:
  static constexpr const char* PN_HUBINFO_MSG = "hubInfo";

  // Designer-set development configuration of the push client; the game does not read them.
  std::string _devConfigFileAndroid;
  std::string _devConfigFileApple;

  bool IsInitialized() const { return _isInitialized; }
  const std::optional<push::App>& AppReference() const { return _appReference; }

  void SubscribeToTopic(const std::string& topic);
  void UnsubscribeTopic(const std::string& topicToUnsubscribe);

  // For tests and the developer console: the queues' waiting topics, oldest first.
  const std::vector<std::string>& TopicsToSubscribe() const { return _topicsToSubscribe; }
  const std::vector<std::string>& TopicsToUnsubscribe() const { return _topicsToUnsubscribe; }

 protected:
  void Init() override;

 private:
  engine::Routine CheckDependencies();
  void InitializeFirebase();
  engine::Routine RefreshToken();
  void OnTokenReceived(const push::TokenReceivedEventArgs& token);
  void OnMessageReceived(const push::MessageReceivedEventArgs& message);
  engine::Routine TopicSubscriptionCoroutine();
  engine::Routine TopicUnsubscriptionCoroutine();
  std::shared_ptr<const push::Task> TopicSubscription(const std::string& topicName);
  std::shared_ptr<const push::Task> TopicUnsubscription(const std::string& topicName);

  bool _isInitialized = false;
  std::optional<push::App> _appReference;
  std::string _registrationToken;
  std::vector<std::string> _topicsToSubscribe;
  std::vector<std::string> _topicsToUnsubscribe;
  engine::RoutineHandle _subscriptionCR;
  engine::RoutineHandle _unsubscriptionCR;
  engine::Connections _messaging;  // tokens and messages, from the set-up on
};

}  // namespace game
