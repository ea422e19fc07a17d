#include "tween/Tweens.h"

#include <cmath>

#include "TweenRunner.h"
#include "engine/Time.h"

namespace tween {

namespace {

using detail::TweenState;

std::shared_ptr<TweenState> Make(double duration, const engine::Object* owner) {
  auto s = std::make_shared<TweenState>();
  s->duration = std::isfinite(duration) && duration > 0.0 ? duration : 0.0;
  s->madeInFrame = engine::Time::frameCount();
  if (owner) {
    s->tracked = true;
    s->target = owner->weak_from_this();
  }
  detail::TweenRunner::Current().Add(s);
  return s;
}

// A tween on one of the target's transform values: read at the start, written between start and
// end by the eased share.
template <class V, class Read, class Write, class Mix>
Tween OnTransform(const engine::Ref<engine::GameObject>& target, V end, double duration, Read read, Write write,
                  Mix mix) {
  engine::GameObject* object = target.Get();
  auto s = Make(duration, object);
  if (!object) {
    s->killed = true;  // nothing to move
    return Tween(s);
  }
  auto from = std::make_shared<V>();
  const engine::Ref<engine::GameObject> ref = target;
  s->start = [ref, from, read] {
    if (auto* o = ref.Get()) *from = read(o->transform());
  };
  s->apply = [ref, from, end, write, mix](float k) {
    if (auto* o = ref.Get()) write(o->transform(), mix(*from, end, k));
  };
  return Tween(s);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float k) { return a + (b - a) * k; }

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, double duration,
         const engine::Object* owner) {
  auto s = Make(duration, owner);
  auto from = std::make_shared<float>(0.0f);
  s->start = [from, getter = std::move(getter)] { *from = getter ? getter() : 0.0f; };
  s->apply = [from, end, setter = std::move(setter)](float k) {
    if (setter) setter(*from + (end - *from) * k);
  };
  return Tween(s);
}

Tween Move(const engine::Ref<engine::GameObject>& target, const glm::vec3& end, double duration) {
  return OnTransform(
      target, end, duration, [](engine::Transform& t) { return t.position(); },
      [](engine::Transform& t, const glm::vec3& v) { t.SetPosition(v); }, Lerp);
}

Tween LocalMove(const engine::Ref<engine::GameObject>& target, const glm::vec3& end, double duration) {
  return OnTransform(
      target, end, duration, [](engine::Transform& t) { return t.localPosition(); },
      [](engine::Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, Lerp);
}

Tween LocalMoveY(const engine::Ref<engine::GameObject>& target, float height, double duration) {
  return OnTransform(
      target, height, duration, [](engine::Transform& t) { return t.localPosition().y; },
      [](engine::Transform& t, float y) {
        glm::vec3 p = t.localPosition();
        p.y = y;
        t.SetLocalPosition(p);
      },
      [](float a, float b, float k) { return a + (b - a) * k; });
}

Tween Rotate(const engine::Ref<engine::GameObject>& target, const glm::quat& end, double duration) {
  return OnTransform(
      target, glm::normalize(end), duration, [](engine::Transform& t) { return t.rotation(); },
      [](engine::Transform& t, const glm::quat& q) { t.SetRotation(q); },
      [](const glm::quat& a, const glm::quat& b, float k) { return glm::slerp(a, b, k); });
}

Tween Scale(const engine::Ref<engine::GameObject>& target, const glm::vec3& end, double duration) {
  return OnTransform(
      target, end, duration, [](engine::Transform& t) { return t.localScale(); },
      [](engine::Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, Lerp);
}

Tween Path(const engine::Ref<engine::GameObject>& target, std::vector<glm::vec3> points, double duration) {
  engine::GameObject* object = target.Get();
  auto s = Make(duration, object);
  if (!object || points.empty()) {
    s->killed = true;
    return Tween(s);
  }
  struct Route {
    std::vector<glm::vec3> points;
    std::vector<float> lengths;  // from the start to each point
  };
  auto route = std::make_shared<Route>();
  const engine::Ref<engine::GameObject> ref = target;
  s->start = [ref, route, points = std::move(points)] {
    auto* o = ref.Get();
    if (!o) return;
    route->points.clear();
    route->lengths.clear();
    route->points.push_back(o->transform().position());
    route->points.insert(route->points.end(), points.begin(), points.end());
    float total = 0.0f;
    route->lengths.push_back(0.0f);
    for (std::size_t i = 1; i < route->points.size(); ++i) {
      total += glm::length(route->points[i] - route->points[i - 1]);
      route->lengths.push_back(total);
    }
  };
  s->apply = [ref, route](float k) {
    auto* o = ref.Get();
    if (!o || route->points.empty()) return;
    const float at = route->lengths.back() * k;
    std::size_t i = 1;
    while (i < route->points.size() - 1 && route->lengths[i] < at) ++i;
    if (route->points.size() == 1 || k >= 1.0f) {
      o->transform().SetPosition(route->points.back());
      return;
    }
    const float segment = route->lengths[i] - route->lengths[i - 1];
    const float share = segment > 0.0f ? (at - route->lengths[i - 1]) / segment : 1.0f;
    o->transform().SetPosition(Lerp(route->points[i - 1], route->points[i], share));
  };
  return Tween(s);
}

Tween DelayedCall(double delay, std::function<void()> fn, bool ignoreTimeScale) {
  auto s = Make(delay, nullptr);
  s->ease = Ease::Linear;
  s->ignoreTimeScale = ignoreTimeScale;
  s->onComplete = std::move(fn);
  return Tween(s);
}

namespace {

template <class Pred>
int KillWhere(Pred pred, bool complete) {
  // Completion callbacks may make or kill tweens: work on a copy.
  const auto tweens = detail::TweenRunner::Current().tweens();
  int n = 0;
  for (const auto& t : tweens) {
    if (t->killed || !pred(*t)) continue;
    Tween(t).Kill(complete);
    ++n;
  }
  return n;
}

}  // namespace

int Kill(const std::string& id, bool complete) {
  return KillWhere([&](const TweenState& t) { return t.id == id; }, complete);
}

int Kill(const engine::Ref<engine::GameObject>& target, bool complete) {
  const engine::GameObject* object = target.Get();
  if (!object) return 0;
  return KillWhere(
      [&](const TweenState& t) { return t.tracked && t.target.lock().get() == object; }, complete);
}

int KillAll(bool complete) {
  return KillWhere([](const TweenState&) { return true; }, complete);
}

bool IsTweening(const std::string& id) {
  for (const auto& t : detail::TweenRunner::Current().tweens())
    if (!t->killed && t->id == id) return true;
  return false;
}

int ActiveCount() {
  int n = 0;
  for (const auto& t : detail::TweenRunner::Current().tweens())
    if (!t->killed) ++n;
  return n;
}

}  // namespace tween
