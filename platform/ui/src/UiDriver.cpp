#include "ui/UiDriver.h"

#include <algorithm>
#include <optional>

#include "ExecuteEvents.h"
#include "ObjectPath.h"
#include "Reachability.h"
#include "ui/Dropdown.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace ui {

namespace {

using engine::GameObject;

std::string Quoted(const GameObject& o) { return "\"" + o.Path() + "\""; }

// A widget of type W on an active object, enabled and interactable; or why there is none.
template <class W>
struct Usable {
  W* widget = nullptr;
  std::string error;
};

bool CanUse(const Selectable& s) { return s.enabled() && s.interactable(); }

std::string WhyNotUsable(const GameObject& object, const Selectable& s) {
  if (CanUse(s)) return {};
  if (!s.enabled()) return Quoted(object) + ": its " + std::string(s.typeName()) + " is disabled";
  return Quoted(object) + " is not interactable";
}

template <class W>
Usable<W> FindUsable(std::string_view path, std::string_view kind) {
  const auto found = detail::FindByPath(path);
  if (!found.object) return {nullptr, found.error};
  GameObject& object = *found.object;
  if (auto why = detail::WhyInactive(object); !why.empty()) return {nullptr, why};
  const auto widget = object.GetComponent<W>();
  if (!widget) return {nullptr, Quoted(object) + " has no " + std::string(kind)};
  if (auto why = WhyNotUsable(object, *widget); !why.empty()) return {nullptr, why};
  return {widget.Get(), {}};
}

Outcome Missed(const detail::TouchMiss& miss) {
  return miss.covered ? Outcome::Covered(miss.error) : Outcome::Failed(miss.error);
}

// The object at path, ready for a touch: found, active, and whatever takes its touches usable.
struct Touchable {
  GameObject* object = nullptr;
  glm::vec2 point{0.0f};
  detail::TouchMiss miss;
};

// Whether a miss is put into words: a caller that only asks whether a press would work (a scripted
// player, every frame, for every widget it may answer) spares building them.
enum class Words { Said, Spared };

// The first widget on the object that cannot be used, or none.
const Selectable* Unusable(const GameObject& object) {
  for (const auto& c : object.components())
    if (const auto* s = engine::detail::ComponentCast<Selectable>(*c); s && !c->IsGone() && !CanUse(*s)) return s;
  return nullptr;
}

Touchable FindTouchable(std::string_view path, Words words = Words::Said) {
  const bool say = words == Words::Said;
  // Read before anything else looks a path up.
  const auto& found = detail::FindByPath(path);
  if (!found.object) return {nullptr, {}, {say ? found.error : std::string{}}};
  GameObject& object = *found.object;
  if (!object.activeInHierarchy()) return {nullptr, {}, {say ? detail::WhyInactive(object) : std::string{}}};
  if (const Selectable* s = Unusable(object)) return {nullptr, {}, {say ? WhyNotUsable(object, *s) : std::string{}}};
  GameObject* handler = detail::PressTaker(&object);
  if (!handler)
    return {nullptr, {}, {say ? Quoted(object) + " does not react to presses (no widget or pointer handler)" : std::string{}}};
  if (const Selectable* s = Unusable(*handler)) return {nullptr, {}, {say ? WhyNotUsable(*handler, *s) : std::string{}}};
  detail::TouchMiss miss;
  const auto point = detail::TouchPoint(object, *handler, miss);
  if (!point) return {nullptr, {}, miss};
  return {&object, *point, {}};
}

std::string ChosenText(const Dropdown& d) {
  const auto i = static_cast<std::size_t>(d.value());
  return i < d.options().size() ? d.options()[i].text : std::string{};
}

template <class C, class T, class Get>
Reading<T> ReadComponent(std::string_view path, std::string_view kind, Get get) {
  const auto found = detail::FindByPath(path);
  if (!found.object) return Reading<T>::Failed(found.error);
  const auto c = found.object->GetComponent<C>();
  if (!c) return Reading<T>::Failed(Quoted(*found.object) + " has no " + std::string(kind));
  return Reading<T>::Of(get(*c));
}

enum class TextView { Raw, Plain };

Reading<std::string> ReadTextAs(std::string_view path, TextView view) {
  const auto found = detail::FindByPath(path);
  if (!found.object) return Reading<std::string>::Failed(found.error);
  const GameObject& object = *found.object;
  if (const auto field = object.GetComponent<InputField>()) return Reading<std::string>::Of(field->text());
  if (const auto dropdown = object.GetComponent<Dropdown>()) return Reading<std::string>::Of(ChosenText(*dropdown));
  const auto text = object.GetComponentInChildren<Text>(true);
  if (!text) return Reading<std::string>::Failed(Quoted(object) + " has no text (no Text, InputField or Dropdown on it or under it)");
  return Reading<std::string>::Of(view == TextView::Plain ? text->plainText() : text->text());
}

}  // namespace

Reading<engine::Ref<GameObject>> UiDriver::Find(std::string_view path) {
  auto found = detail::FindByPath(path);
  if (!found.object) return Reading<engine::Ref<GameObject>>::Failed(found.error);
  return Reading<engine::Ref<GameObject>>::Of(found.object);
}

bool UiDriver::Exists(std::string_view path) { return static_cast<bool>(detail::FindByPath(path).object); }

Outcome UiDriver::Press(std::string_view path) {
  const auto t = FindTouchable(path);
  if (!t.object) return Missed(t.miss);
  EventSystem::Current().Tap(t.point, kPointerId);
  return Outcome::Done();
}

Outcome UiDriver::CanPress(std::string_view path) {
  const auto t = FindTouchable(path);
  return t.object ? Outcome::Done() : Missed(t.miss);
}

bool UiDriver::Pressable(std::string_view path) { return FindTouchable(path, Words::Spared).object != nullptr; }

Outcome UiDriver::PressDown(std::string_view path) {
  const auto t = FindTouchable(path);
  if (!t.object) return Missed(t.miss);
  EventSystem::Current().PointerDown(t.point, kPointerId);
  return Outcome::Done();
}

Outcome UiDriver::Release() {
  EventSystem& events = EventSystem::Current();
  if (!events.IsPointerDown(kPointerId)) return Outcome::Failed("no finger is down to lift");
  events.PointerUp(events.PointerPosition(kPointerId), kPointerId);
  return Outcome::Done();
}

Outcome UiDriver::Type(std::string_view path, std::string_view text) {
  const auto u = FindUsable<InputField>(path, "InputField");
  if (!u.widget) return Outcome::Failed(u.error);
  InputField& field = *u.widget;
  const GameObject& object = field.gameObject();
  if (field.readOnly()) return Outcome::Failed(Quoted(object) + " is read-only");
  detail::TouchMiss miss;
  const auto point = detail::TouchPoint(object, object, miss);
  if (!point) return Missed(miss);
  EventSystem& events = EventSystem::Current();
  events.Tap(*point, kPointerId);
  if (!field.isFocused()) return Outcome::Failed(Quoted(object) + " did not take the focus");
  if (text.empty()) field.Backspace();
  else field.Type(text);
  if (field.isFocused()) events.SetSelected({});
  return Outcome::Done();
}

Outcome UiDriver::Choose(std::string_view path, std::string_view option) {
  const auto u = FindUsable<Dropdown>(path, "Dropdown");
  if (!u.widget) return Outcome::Failed(u.error);
  const auto& options = u.widget->options();
  const auto it = std::find_if(options.begin(), options.end(), [&](const DropdownOption& o) { return o.text == option; });
  if (it == options.end()) {
    std::string names;
    for (const auto& o : options) names += (names.empty() ? "\"" : ", \"") + o.text + "\"";
    return Outcome::Failed(Quoted(u.widget->gameObject()) + " has no option \"" + std::string(option) +
                           "\" (options: " + (names.empty() ? "none" : names) + ")");
  }
  return ChooseIndex(path, static_cast<int>(it - options.begin()));
}

Outcome UiDriver::ChooseIndex(std::string_view path, int index) {
  const auto u = FindUsable<Dropdown>(path, "Dropdown");
  if (!u.widget) return Outcome::Failed(u.error);
  Dropdown& dropdown = *u.widget;
  const GameObject& object = dropdown.gameObject();
  const int count = static_cast<int>(dropdown.options().size());
  if (index < 0 || index >= count)
    return Outcome::Failed(Quoted(object) + " has no option " + std::to_string(index) + " (" + std::to_string(count) +
                           " options)");
  detail::TouchMiss miss;
  const auto point = detail::TouchPoint(object, object, miss);
  if (!point) return Missed(miss);
  EventSystem::Current().Tap(*point, kPointerId);
  if (!dropdown.IsExpanded()) return Outcome::Failed(Quoted(object) + " did not open its list");
  dropdown.Choose(index);
  return Outcome::Done();
}

Outcome UiDriver::SetToggle(std::string_view path, bool on) {
  const auto u = FindUsable<Toggle>(path, "Toggle");
  if (!u.widget) return Outcome::Failed(u.error);
  Toggle& toggle = *u.widget;
  if (toggle.isOn() == on) return Outcome::Done();
  detail::TouchMiss miss;
  const auto point = detail::TouchPoint(toggle.gameObject(), toggle.gameObject(), miss);
  if (!point) return Missed(miss);
  EventSystem::Current().Tap(*point, kPointerId);
  if (toggle.isOn() != on) return Outcome::Failed(Quoted(toggle.gameObject()) + " did not switch " + (on ? "on" : "off"));
  return Outcome::Done();
}

Outcome UiDriver::SetSlider(std::string_view path, float value) {
  const auto u = FindUsable<Slider>(path, "Slider");
  if (!u.widget) return Outcome::Failed(u.error);
  detail::TouchMiss miss;
  if (!detail::TouchPoint(u.widget->gameObject(), u.widget->gameObject(), miss)) return Missed(miss);
  u.widget->SetValue(value);
  return Outcome::Done();
}

Reading<std::string> UiDriver::ReadText(std::string_view path) { return ReadTextAs(path, TextView::Raw); }

Reading<std::string> UiDriver::ReadPlainText(std::string_view path) { return ReadTextAs(path, TextView::Plain); }

Reading<std::vector<TextRun>> UiDriver::ReadRuns(std::string_view path) {
  const auto found = detail::FindByPath(path);
  if (!found.object) return Reading<std::vector<TextRun>>::Failed(found.error);
  const auto text = found.object->GetComponentInChildren<Text>(true);
  if (!text) return Reading<std::vector<TextRun>>::Failed(Quoted(*found.object) + " has no Text on it or under it");
  return Reading<std::vector<TextRun>>::Of(text->runs());
}

Reading<Color> UiDriver::ReadColor(std::string_view path) {
  return ReadComponent<Graphic, Color>(path, "graphic (Image or Text)", [](const Graphic& g) { return g.color(); });
}

Reading<float> UiDriver::ReadFill(std::string_view path) {
  return ReadComponent<Image, float>(path, "Image", [](const Image& i) { return i.fillAmount(); });
}

Reading<std::string> UiDriver::ReadSprite(std::string_view path) {
  return ReadComponent<Image, std::string>(path, "Image", [](const Image& i) { return i.sprite(); });
}

Reading<bool> UiDriver::IsActive(std::string_view path) {
  const auto found = detail::FindByPath(path);
  if (!found.object) return Reading<bool>::Failed(found.error);
  return Reading<bool>::Of(found.object->activeInHierarchy());
}

Reading<bool> UiDriver::IsInteractable(std::string_view path) {
  return ReadComponent<Selectable, bool>(path, "widget (Button, Toggle, Slider, Dropdown or InputField)",
                                         [](const Selectable& s) { return s.interactable() && s.enabled(); });
}

Reading<bool> UiDriver::IsOn(std::string_view path) {
  return ReadComponent<Toggle, bool>(path, "Toggle", [](const Toggle& t) { return t.isOn(); });
}

Reading<float> UiDriver::ReadSliderValue(std::string_view path) {
  return ReadComponent<Slider, float>(path, "Slider", [](const Slider& s) { return s.value(); });
}

Reading<std::string> UiDriver::ReadChoice(std::string_view path) {
  return ReadComponent<Dropdown, std::string>(path, "Dropdown", ChosenText);
}

}  // namespace ui
