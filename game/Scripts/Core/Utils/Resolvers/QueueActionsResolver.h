#pragma once
// Runs queued steps strictly one after another, first in first out: an optional wait before each,
// its completion condition polled once per frame, a wait after it and a fixed interval between steps.
// The waiting runs as a routine on the component handed in.
#include <deque>
#include <memory>

#include "Scripts/Core/Utils/Resolvers/ResolverAction.h"
#include "engine/All.h"

namespace game {

class QueueActionsResolver {
 public:
  static constexpr float DEFAULT_INTERVAL = 1.0f;

  explicit QueueActionsResolver(engine::Component& parent);

  bool IsResolving = false;
  bool AutoStart = true;
  float IntervalBetweenFunctions = DEFAULT_INTERVAL;

  void AddToQueue(ResolverAction action);
  void StartResolution();
  // The waiting steps' actions, in order and without their waits, for when no frame will follow;
  // steps added from then on run at once as they come.
  void RunPendingNow();
  std::size_t PendingCount() const { return _queue ? _queue->size() : 0; }

 private:
  engine::Routine Resolve();
  static void RunAction(const ResolverAction& step);
  std::unique_ptr<std::deque<ResolverAction>> _queue;
  engine::RoutineHandle _routine;
  engine::Ref<engine::Component> _parent;
  bool _atOnce = false;
};

}  // namespace game
