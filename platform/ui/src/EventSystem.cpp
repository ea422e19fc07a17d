#include "ui/EventSystem.h"

#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "ExecuteEvents.h"
#include "engine/RunState.h"
#include "ui/Raycast.h"

namespace ui {

using detail::Execute;
using detail::HandlerOf;

namespace {

engine::Ref<engine::GameObject> RefOf(engine::GameObject* object) {
  return object ? engine::Ref<engine::GameObject>(object) : engine::Ref<engine::GameObject>{};
}

}  // namespace

EventSystem& EventSystem::Current() { return engine::RunState<EventSystem>(); }

engine::Ref<engine::GameObject> EventSystem::ObjectAt(const glm::vec2& screenPoint) const {
  const auto top = RaycastTop(screenPoint);
  return top ? RefOf(&top->gameObject()) : engine::Ref<engine::GameObject>{};
}

bool EventSystem::IsOverUi(const glm::vec2& screenPoint) const { return static_cast<bool>(ObjectAt(screenPoint)); }

bool EventSystem::IsPointerOverUi(int pointerId) const {
  const auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.data.hovered;
}

bool EventSystem::IsPointerDown(int pointerId) const {
  const auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.down;
}


glm::vec2 EventSystem::PointerPosition(int pointerId) const {
  const auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? glm::vec2(0.0f) : it->second.data.position;
}

EventSystem::Pointer* EventSystem::Down(int pointerId) {
  const auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.down ? &it->second : nullptr;
}

void EventSystem::Track(Pointer& pointer, const glm::vec2& screenPoint) const {
  pointer.data.delta = screenPoint - pointer.data.position;
  pointer.data.position = screenPoint;
  pointer.data.hovered = ObjectAt(screenPoint);
}

// Handlers get a copy of the pointer's data and the pointer is looked up again after them: a
// handler may press or lift pointers itself.

void EventSystem::PointerDown(const glm::vec2& screenPoint, int pointerId) {
  if (Down(pointerId)) PointerUp(PointerPosition(pointerId), pointerId);
  Pointer& pointer = _pointers[pointerId];
  pointer.data = PointerEventData{};
  pointer.data.pointerId = pointerId;
  pointer.data.position = pointer.data.pressPosition = screenPoint;
  pointer.data.hovered = ObjectAt(screenPoint);
  pointer.down = true;
  const auto hovered = pointer.data.hovered;
  UpdateHover(pointerId, hovered);

  // Pressing anything but the selected object clears the selection; a selectable then takes it.
  engine::GameObject* selectable = HandlerOf<ISelectHandler>(hovered.Get());
  if (!selectable || selectable != _selected.Get()) SetSelected({});

  Pointer* p = Down(pointerId);
  if (!p) return;
  engine::GameObject* press = detail::PressTaker(hovered.Get());
  p->data.pointerPress = RefOf(press);
  p->data.pointerDrag = RefOf(HandlerOf<IDragHandler>(hovered.Get()));
  PointerEventData event = p->data;
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(const glm::vec2& screenPoint, int pointerId) {
  Pointer& pointer = _pointers[pointerId];
  pointer.data.pointerId = pointerId;
  Track(pointer, screenPoint);
  const auto hovered = pointer.data.hovered;
  UpdateHover(pointerId, hovered);

  Pointer* p = Down(pointerId);
  if (!p || !p->data.pointerDrag) return;
  const auto drag = p->data.pointerDrag;
  if (!p->data.dragging) {
    bool threshold = false;
    Execute<IDragHandler>(drag.Get(), [&](IDragHandler& h) { threshold = threshold || h.useDragThreshold(); });
    if (threshold && glm::length(screenPoint - p->data.pressPosition) < _dragThreshold) return;
    p->data.dragging = true;
    const auto press = p->data.pointerPress;
    // A press that turns into a drag of something else is released without a click.
    if (press.Get() != drag.Get()) p->data.pointerPress = {};
    PointerEventData event = p->data;
    Execute<IDragHandler>(drag.Get(), [&](IDragHandler& h) { h.OnBeginDrag(event); });
    if (press.Get() != drag.Get())
      Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (!(p = Down(pointerId))) return;
  }
  PointerEventData event = p->data;
  Execute<IDragHandler>(drag.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
}

void EventSystem::PointerUp(const glm::vec2& screenPoint, int pointerId) {
  Pointer* p = Down(pointerId);
  if (!p) return;
  Track(*p, screenPoint);
  p->down = false;
  const PointerEventData event = p->data;
  PointerEventData copy = event;

  const auto press = event.pointerPress;
  Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(copy); });
  if (press && press.Get() == HandlerOf<IPointerClickHandler>(event.hovered.Get()))
    Execute<IPointerClickHandler>(press.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(copy); });
  if (event.dragging) Execute<IDragHandler>(event.pointerDrag.Get(), [&](IDragHandler& h) { h.OnEndDrag(copy); });

  // A lifted finger is over nothing; a handler may have put it down again meanwhile.
  const auto it = _pointers.find(pointerId);
  if (it == _pointers.end() || it->second.down) return;
  UpdateHover(pointerId, {});
  _pointers.erase(pointerId);
}

void EventSystem::Tap(const glm::vec2& screenPoint, int pointerId) {
  PointerDown(screenPoint, pointerId);
  PointerUp(screenPoint, pointerId);
}

void EventSystem::UpdateHover(int pointerId, const engine::Ref<engine::GameObject>& over) {
  Pointer& pointer = _pointers[pointerId];
  engine::GameObject* old = pointer.entered.Get();
  engine::GameObject* now = over.Get();
  if (old == now) return;
  std::set<const engine::GameObject*> nowAndParents;
  for (const engine::GameObject* o = now; o; o = o->parentObject()) nowAndParents.insert(o);
  const engine::GameObject* common = old;
  while (common && !nowAndParents.contains(common)) common = common->parentObject();
  // Both chains are taken before any handler runs, since handlers may change the tree.
  std::vector<engine::Ref<engine::GameObject>> left;
  std::vector<engine::Ref<engine::GameObject>> entered;
  for (engine::GameObject* o = old; o && o != common; o = o->parentObject()) left.push_back(RefOf(o));
  for (engine::GameObject* o = now; o && o != common; o = o->parentObject()) entered.push_back(RefOf(o));

  pointer.entered = over;
  PointerEventData event = pointer.data;
  for (const auto& o : left)
    Execute<IPointerExitHandler>(o.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
  for (const auto& o : entered)
    Execute<IPointerEnterHandler>(o.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
}

void EventSystem::SetSelected(const engine::Ref<engine::GameObject>& object) {
  if (_selecting || object.Get() == _selected.Get()) return;
  _selecting = true;
  const auto old = _selected;
  _selected = object;
  Execute<ISelectHandler>(old.Get(), [](ISelectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object.Get(), [](ISelectHandler& h) { h.OnSelect(); });
  _selecting = false;
}

}  // namespace ui
