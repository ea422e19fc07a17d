#include "Reachability.h"

#include <vector>

#include "ExecuteEvents.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Format.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace ui::detail {

namespace {

std::string Quoted(const engine::GameObject& o) { return "\"" + o.Path() + "\""; }

std::string At(const glm::vec2& p) { return Format("({0:F0}, {1:F0})", p.x, p.y); }

bool OnScreen(const glm::vec2& p, const glm::vec2& screen) {
  return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

glm::vec2 CentreOnScreen(const RectTransform& rt) {
  return glm::vec2(rt.localToScreen() * glm::vec4(rt.rect().center(), 0.0f, 1.0f));
}

}  // namespace

std::string WhyInactive(const engine::GameObject& object) {
  if (object.activeInHierarchy()) return {};
  const engine::GameObject* off = &object;
  for (const engine::GameObject* o = &object; o; o = o->parentObject())
    if (!o->activeSelf()) off = o;
  if (off == &object) return Quoted(object) + " is inactive";
  return Quoted(object) + " is inactive (" + Quoted(*off) + " is switched off)";
}

std::optional<glm::vec2> TouchPoint(const engine::GameObject& object, const engine::GameObject& taker,
                                    TouchMiss& miss) {
  std::string& error = miss.error;
  const auto canvas = object.GetComponentInParent<Canvas>();
  if (!canvas) {
    error = Quoted(object) + " is not on a canvas";
    return std::nullopt;
  }
  std::vector<glm::vec2> graphicCentres;
  for (const auto& g : object.GetComponentsInChildren<Graphic>())
    if (g->enabled() && g->raycastTarget())
      if (const auto rt = g->rectTransform()) graphicCentres.push_back(CentreOnScreen(*rt));
  if (graphicCentres.empty()) {
    error = Quoted(object) + " has no graphic that catches touches";
    return std::nullopt;
  }
  std::vector<glm::vec2> candidates;
  if (const auto rt = object.GetComponent<RectTransform>()) candidates.push_back(CentreOnScreen(*rt));
  candidates.insert(candidates.end(), graphicCentres.begin(), graphicCentres.end());

  const EventSystem& events = EventSystem::Current();
  const glm::vec2 screen = canvas->rootCanvas()->referenceResolution();
  for (const auto& p : candidates)
    if (const auto hit = events.ObjectAt(p); hit && OnScreen(p, screen) && PressTaker(hit.Get()) == &taker) return p;

  const glm::vec2 p = graphicCentres.front();
  if (!OnScreen(p, screen)) error = Quoted(object) + " is off screen at " + At(p);
  else if (const auto hit = events.ObjectAt(p)) {
    error = Quoted(object) + " is covered by " + Quoted(*hit) + " at " + At(p);
    miss.covered = true;
  }
  else error = Quoted(object) + " catches no touch at " + At(p) + " (outside a mask, or on a disabled canvas)";
  return std::nullopt;
}

}  // namespace ui::detail
