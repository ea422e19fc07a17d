#include "engine/AnswerPacer.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr auto kStopCheck = std::chrono::milliseconds(50);
}  // namespace

std::shared_ptr<AnswerPacer::Place> AnswerPacer::Take() {
  auto place = std::make_shared<Place>();
  place->deadline = std::chrono::steady_clock::now() + _deadline;
  std::lock_guard lock(_mutex);
  _line.push_back(place);
  return place;
}

void AnswerPacer::Fill(const std::shared_ptr<Place>& place, std::function<void()> handOn) {
  {
    std::lock_guard lock(_mutex);
    place->handOn = std::move(handOn);
  }
  _filled.notify_all();
}

void AnswerPacer::Settle(const std::function<bool()>& stop) {
  std::vector<std::function<void()>> ready;
  {
    std::unique_lock lock(_mutex);
    const auto waiting = [&] {
      const auto now = std::chrono::steady_clock::now();
      return std::any_of(_line.begin(), _line.end(),
                         [&](const auto& place) { return !place->handOn && now < place->deadline; });
    };
    while (waiting() && !(stop && stop())) _filled.wait_for(lock, kStopCheck);
    for (auto it = _line.begin(); it != _line.end();) {
      if ((*it)->handOn) {
        ready.push_back(std::move((*it)->handOn));
        it = _line.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& handOn : ready) handOn();
}

}  // namespace engine
