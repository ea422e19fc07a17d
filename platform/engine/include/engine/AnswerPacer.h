#pragma once
// Answers that come on other threads (a service over the network) handed on at the frames a service
// in this process would answer in: that one answers a call at once, and its answer is taken at the
// start of the next frame, in the order the calls were made. A transport takes a place in line for
// each call it sends and fills it with what hands the answer on; the frame loop calls Settle before
// each frame, which waits until every place is filled (or its deadline passed) and hands the
// answers on in line order. Several transports may share one pacer: their answers keep one order.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class AnswerPacer {
 public:
  class Place;

  // deadline: how long a call may keep the frames waiting, from its sending (the transport's own
  // time-outs answer it by then).
  explicit AnswerPacer(std::chrono::milliseconds deadline) : _deadline(deadline) {}

  // On the sending thread: a place in line for the answer of a call sent now.
  std::shared_ptr<Place> Take();
  // On any thread: the answer came; handOn hands it on, on the thread that settles.
  void Fill(const std::shared_ptr<Place>& place, std::function<void()> handOn);

  // On the game's thread, before a frame: blocks until no place waits within its deadline, or until
  // stop says so (looked at every few milliseconds), then hands on the answers that came, in line
  // order; a place past its deadline keeps its turn for a later frame.
  void Settle(const std::function<bool()>& stop);

 private:
  std::chrono::milliseconds _deadline;
  std::mutex _mutex;
  std::condition_variable _filled;
  std::deque<std::shared_ptr<Place>> _line;
};

class AnswerPacer::Place {
  friend class AnswerPacer;
  std::chrono::steady_clock::time_point deadline;
  std::function<void()> handOn;  // set once the answer came
};

}  // namespace engine
