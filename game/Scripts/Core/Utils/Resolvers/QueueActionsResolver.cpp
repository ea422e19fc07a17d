#include "Scripts/Core/Utils/Resolvers/QueueActionsResolver.h"

namespace game {

QueueActionsResolver::QueueActionsResolver(engine::Component& parent)
    : _parent(&parent) {}

void QueueActionsResolver::AddToQueue(ResolverAction action) {
  if (_atOnce) {
    RunAction(action);
    return;
  }
  if (!_queue) _queue = std::make_unique<std::deque<ResolverAction>>();
  _queue->push_back(std::move(action));
  if (AutoStart) StartResolution();
}

// A failing or unwaitable step must not stop the queue for good: every later step depends on it.
void QueueActionsResolver::RunAction(const ResolverAction& step) {
  if (!step.Action) return;
  try {
    step.Action();
  } catch (const std::exception& e) {
    engine::Log::Error("[QueueActionsResolver] Step " + step.Name + " failed: " + e.what());
  }
}

void QueueActionsResolver::RunPendingNow() {
  _atOnce = true;
  while (_queue && !_queue->empty()) {
    ResolverAction step = std::move(_queue->front());
    _queue->pop_front();
    RunAction(step);
  }
}

void QueueActionsResolver::StartResolution() {
  // A routine stopped with its runner's object leaves the flag set; it must not block the queue.
  if (IsResolving && _routine.IsRunning()) return;
  if (!_parent) {
    engine::Log::Error("[QueueActionsResolver] The runner of the queue is gone; steps wait");
    return;
  }
  _routine = _parent->StartCoroutine(Resolve());
}

engine::Routine QueueActionsResolver::Resolve() {
  IsResolving = true;
  co_await engine::WaitForEndOfFrame{};
  while (_queue && !_queue->empty()) {
    ResolverAction step = std::move(_queue->front());
    _queue->pop_front();
    co_await engine::WaitForSeconds{step.PreDelay};
    RunAction(step);
    if (step.IsCompleteCondition) {
      auto condition = step.IsCompleteCondition;
      co_await engine::WaitUntil{[condition] {
        try {
          return condition();
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("[QueueActionsResolver] A completion condition failed: ") + e.what());
          return true;
        }
      }};
    } else {
      engine::Log::Error("[QueueActionsResolver] Step " + step.Name + " has no completion condition; not waited for");
    }
    co_await engine::WaitForSeconds{step.PostDelay};
    co_await engine::WaitForSeconds{IntervalBetweenFunctions};
  }
  IsResolving = false;
  _queue.reset();
}

}  // namespace game
