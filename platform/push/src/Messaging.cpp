#include "push/Messaging.h"

#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunState.h"

namespace push {

namespace {

struct ClientState {
  engine::Event<const TokenReceivedEventArgs&> tokenReceived;
  engine::Event<const MessageReceivedEventArgs&> messageReceived;
  std::function<std::string()> titleId;
  std::function<std::string()> session;
  std::string lastSession;
  int hook = -1;
  std::string token;
  std::set<std::string> confirmed;
  // Declared last, so the transport (and its threads) goes first.
  std::unique_ptr<PushTransport> transport;
};

ClientState& State() { return engine::RunState<ClientState>(); }

// Runs fn on the main thread in a later frame; callable from any thread.
void OnMain(engine::Engine* engine, std::function<void()> fn) { engine->Post(std::move(fn)); }

template <class T>
std::shared_ptr<T> Failed(std::string error) {
  auto task = std::make_shared<T>();
  OnMain(&engine::Engine::Current(), [task, error = std::move(error)] { task->Complete(error); });
  return task;
}

}  // namespace

void Messaging::Connect(std::unique_ptr<PushTransport> transport, std::function<std::string()> titleId,
                        std::function<std::string()> session) {
  auto& state = State();
  state.transport = std::move(transport);
  state.titleId = std::move(titleId);
  state.session = std::move(session);
  state.lastSession.clear();
  state.token.clear();
  state.confirmed.clear();
  if (state.hook < 0)
    state.hook = engine::Engine::Current().AddPhaseHook(engine::Phase::Input, [] {
      auto& s = State();
      if (!s.transport || !s.session) return;
      std::string now = s.session();
      if (now == s.lastSession) return;
      s.lastSession = std::move(now);
      s.transport->SetSession(s.lastSession);
    });
}

bool Messaging::IsConnected() { return State().transport != nullptr; }

std::shared_ptr<const ValueTask<DependencyStatus>> Messaging::CheckAndFixDependenciesAsync() {
  auto task = std::make_shared<ValueTask<DependencyStatus>>();
  const auto status = IsConnected() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
  OnMain(&engine::Engine::Current(), [task, status] { task->Complete(status); });
  return task;
}

App Messaging::DefaultInstance() { return {"[DEFAULT]"}; }

engine::Event<const TokenReceivedEventArgs&>& Messaging::TokenReceived() { return State().tokenReceived; }
engine::Event<const MessageReceivedEventArgs&>& Messaging::MessageReceived() { return State().messageReceived; }

std::shared_ptr<const Task> Messaging::DeleteTokenAsync() {
  auto& state = State();
  auto task = std::make_shared<Task>();
  engine::Engine* engine = &engine::Engine::Current();
  if (!state.transport || state.token.empty()) {
    OnMain(engine, [task] { task->Complete(); });
    return task;
  }
  const std::string token = std::exchange(state.token, {});
  state.confirmed.clear();
  state.transport->DeleteToken(token, [engine, task](std::string error) {
    OnMain(engine, [task, error = std::move(error)] { task->Complete(error); });
  });
  return task;
}

std::shared_ptr<const ValueTask<std::string>> Messaging::GetTokenAsync() {
  auto& state = State();
  if (!state.transport) return Failed<ValueTask<std::string>>("the push client is not connected");
  auto task = std::make_shared<ValueTask<std::string>>();
  engine::Engine* engine = &engine::Engine::Current();
  if (!state.token.empty()) {
    OnMain(engine, [task, token = state.token] { task->Complete(token); });
    return task;
  }
  const std::string title = state.titleId ? state.titleId() : std::string{};
  auto sink = [engine](PushMessage message) {
    OnMain(engine, [message = std::move(message)] {
      auto& s = State();
      // A message for a topic given up meanwhile is no news any more.
      if (!s.confirmed.contains(message.topic)) return;
      s.messageReceived.Invoke({"/topics/" + message.topic, message.data});
    });
  };
  state.transport->RequestToken(title, std::move(sink), [engine, task](std::string token, std::string error) {
    OnMain(engine, [task, token = std::move(token), error = std::move(error)] {
      if (error.empty()) {
        State().token = token;
        State().tokenReceived.Invoke({token});
      }
      task->Complete(token, error);
    });
  });
  return task;
}

std::shared_ptr<const Task> Messaging::SubscribeAsync(const std::string& topic) {
  auto& state = State();
  if (!state.transport || state.token.empty()) return Failed<Task>("there is no registration token");
  auto task = std::make_shared<Task>();
  engine::Engine* engine = &engine::Engine::Current();
  // The topic counts as confirmed from the answer on; a message published after the service
  // confirmed it may arrive before the answer does, so the topic is marked at once and unmarked on
  // a failure.
  state.confirmed.insert(topic);
  state.transport->Subscribe(state.token, topic, [engine, task, topic](std::string error) {
    OnMain(engine, [task, topic, error = std::move(error)] {
      if (!error.empty()) State().confirmed.erase(topic);
      task->Complete(error);
    });
  });
  return task;
}

std::shared_ptr<const Task> Messaging::UnsubscribeAsync(const std::string& topic) {
  auto& state = State();
  if (!state.transport || state.token.empty()) return Failed<Task>("there is no registration token");
  auto task = std::make_shared<Task>();
  engine::Engine* engine = &engine::Engine::Current();
  state.confirmed.erase(topic);
  state.transport->Unsubscribe(state.token, topic, [engine, task](std::string error) {
    OnMain(engine, [task, error = std::move(error)] { task->Complete(error); });
  });
  return task;
}

std::vector<std::string> Messaging::SubscribedTopics() {
  const auto& confirmed = State().confirmed;
  return {confirmed.begin(), confirmed.end()};
}

}  // namespace push
