/*
 * Builds UI controls from a layout, one at a time, as the owning tool asks for them by key. The
 * makers go through Place, which finds the layout entry, marks the key as taken and creates the
 * object at its size and position; the maker then adds the components of its kind. A group has to
 * exist before the controls inside it are asked for, because the parent is settled in Place.
 * MakeCaptions needs the groups too, and ReportUnused is only meaningful after the last request.
 */
#include "Scripts/UI/TestScene/ToolControls.h"

#include <algorithm>

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "ui/Image.h"
#include "ui/UiObject.h"

namespace game {

namespace {

constexpr ui::Color kButtonColor{0.18f, 0.55f, 0.85f, 1.0f};
constexpr ui::Color kFieldColor{0.9f, 0.9f, 0.95f, 1.0f};
constexpr ui::Color kPlaceholderColor{0.5f, 0.5f, 0.55f, 1.0f};
constexpr ui::Color kCheckColor{0.1f, 0.8f, 0.3f, 1.0f};
constexpr int kFontSize = 34;
// The sizes from here on are each kind's own, used where the layout gives a width or height of 0
// or less.
constexpr float kButtonWidth = 300.0f, kButtonHeight = 80.0f;
constexpr float kTextWidth = 460.0f, kTextHeight = 60.0f;
constexpr float kInputWidth = 300.0f, kInputHeight = 70.0f;
constexpr float kToggleSize = 70.0f;
constexpr float kDropdownWidth = 460.0f, kDropdownHeight = 80.0f;
constexpr float kSliderWidth = 500.0f, kSliderHeight = 60.0f;

}  // namespace

// The parent and the layout are held by reference and must outlive this object; the layout must
// also stay unchanged while a control is made, as Place returns a pointer into it.
ToolControls::ToolControls(engine::GameObject& parent, const std::vector<ToolControlLayout>& layout,
                           std::string owner)
    : _parent(parent), _layout(layout), _owner(std::move(owner)) {}

// The search runs in layout order, so of two entries with the same key the first is used.
ToolControls::Placed ToolControls::Place(const std::string& key, float width, float height) {
  const auto found = std::find_if(_layout.begin(), _layout.end(),
                                  [&](const ToolControlLayout& c) { return c.Key == key; });
  if (found == _layout.end()) {
    engine::Log::Warning("[" + _owner + "] The layout has no control \"" + key + "\"");
    return {{}, nullptr};
  }
  // Only keys that the layout has are marked, for ReportUnused to compare with.
  _taken[key] = true;
  engine::Ref<engine::GameObject> parent = engine::RefTo(&_parent);
  if (!found->Group.empty()) {
    const auto group = _groups.find(found->Group);
    // With an unknown group the control is still made, but directly under the page's parent, and
    // its position counts from there.
    if (group != _groups.end()) parent = group->second;
    else engine::Log::Warning("[" + _owner + "] No group \"" + found->Group + "\" for \"" + key + "\"");
  }
  // For a group this name is also the one its members must give as their Group.
  auto object = ui::CreateUiObject(found->Name.empty() ? key : found->Name, parent);
  auto rect = object->GetComponent<ui::RectTransform>();
  // Width and height fall back separately: a button with Width 420 and Height 0 becomes 420 by 80.
  rect->SetSizeDelta({found->Width > 0.0f ? found->Width : width, found->Height > 0.0f ? found->Height : height});
  rect->SetAnchoredPosition({found->X, found->Y});
  return {object, &*found};
}

engine::Ref<ui::Button> ToolControls::Button(const std::string& key) {
  const Placed placed = Place(key, kButtonWidth, kButtonHeight);
  if (!placed.object) return {};
  engine::GameObject& object = *placed.object;
  object.AddComponent<ui::Image>()->SetColor(kButtonColor);
  auto button = object.AddComponent<ui::Button>();
  const auto& size = object.GetComponent<ui::RectTransform>()->sizeDelta();
  // The label gets the size settled by Place, so it covers the button even where the layout
  // overrides the default.
  uibuild::AddText(object, "Label", placed.layout->Label, kFontSize, {0.0f, 0.0f}, size);
  return button;
}

engine::Ref<ui::Text> ToolControls::Text(const std::string& key) {
  const Placed placed = Place(key, kTextWidth, kTextHeight);
  if (!placed.object) return {};
  engine::GameObject& object = *placed.object;
  auto text = object.AddComponent<ui::Text>();
  text->SetText(placed.layout->Label);
  text->SetFontSize(kFontSize);
  text->SetAlignment(ui::TextAnchor::MiddleCenter);
  // The text takes no pointer hits, so it cannot block a control beneath it.
  text->SetRaycastTarget(false);
  // Values shown are never read as rich-text tags.
  text->SetSupportRichText(false);
  return text;
}

engine::Ref<ui::InputField> ToolControls::Input(const std::string& key) {
  const Placed placed = Place(key, kInputWidth, kInputHeight);
  if (!placed.object) return {};
  engine::GameObject& object = *placed.object;
  object.AddComponent<ui::Image>()->SetColor(kFieldColor);
  auto field = object.AddComponent<ui::InputField>();
  // Any text gets in: the page itself refuses what is not a number, and says so.
  field->SetContentType(ui::ContentType::Standard);
  field->SetCharacterLimit(32);
  const auto& size = object.GetComponent<ui::RectTransform>()->sizeDelta();
  auto text = uibuild::AddText(object, "Text", "", kFontSize, {0.0f, 0.0f}, size);
  text->SetSupportRichText(false);
  text->SetColor(ui::Color::Black());
  auto hint = uibuild::AddText(object, "Placeholder", placed.layout->Label, kFontSize, {0.0f, 0.0f}, size);
  hint->SetColor(kPlaceholderColor);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  return field;
}

engine::Ref<ui::Toggle> ToolControls::Toggle(const std::string& key) {
  const Placed placed = Place(key, kToggleSize, kToggleSize);
  if (!placed.object) return {};
  engine::GameObject& object = *placed.object;
  object.AddComponent<ui::Image>()->SetColor(kFieldColor);
  auto toggle = object.AddComponent<ui::Toggle>();
  const auto& size = object.GetComponent<ui::RectTransform>()->sizeDelta();
  // The mark has 0.6 of the toggle's size: 42 by 42 in the default square of 70.
  auto check = uibuild::AddImage(object, "Checkmark", {0.0f, 0.0f}, size * 0.6f);
  check->SetColor(kCheckColor);
  // The mark lies over the toggle's own image, and letting hits through leaves the press to the
  // toggle.
  check->SetRaycastTarget(false);
  toggle->SetGraphic(check);
  return toggle;
}

// The dropdown comes back with an empty caption and no options added.
engine::Ref<ui::Dropdown> ToolControls::Dropdown(const std::string& key) {
  const Placed placed = Place(key, kDropdownWidth, kDropdownHeight);
  if (!placed.object) return {};
  engine::GameObject& object = *placed.object;
  object.AddComponent<ui::Image>()->SetColor(kFieldColor);
  auto dropdown = object.AddComponent<ui::Dropdown>();
  const auto& size = object.GetComponent<ui::RectTransform>()->sizeDelta();
  auto caption = uibuild::AddText(object, "Label", "", kFontSize, {0.0f, 0.0f}, size);
  caption->SetColor(ui::Color::Black());
  caption->SetSupportRichText(false);
  dropdown->SetCaptionText(caption);
  return dropdown;
}

engine::Ref<ui::Slider> ToolControls::Slider(const std::string& key) {
  const Placed placed = Place(key, kSliderWidth, kSliderHeight);
  if (!placed.object) return {};
  engine::GameObject& object = *placed.object;
  object.AddComponent<ui::Image>()->SetColor(kFieldColor);
  auto slider = object.AddComponent<ui::Slider>();
  // The handle is a square of the default slider height, 60 by 60, even when the layout gives the
  // slider another height.
  auto handle = uibuild::AddImage(object, "Handle", {0.0f, 0.0f}, {kSliderHeight, kSliderHeight});
  handle->SetColor(kButtonColor);
  handle->SetRaycastTarget(false);
  slider->SetHandleRect(handle->gameObject().GetComponent<ui::RectTransform>());
  return slider;
}

engine::Ref<ui::Image> ToolControls::Image(const std::string& key) {
  const Placed placed = Place(key, kToggleSize, kToggleSize);
  if (!placed.object) return {};
  auto image = placed.object->AddComponent<ui::Image>();
  image->SetRaycastTarget(false);
  return image;
}

engine::Ref<engine::GameObject> ToolControls::Group(const std::string& key) {
  const Placed placed = Place(key, 0.0f, 0.0f);
  if (!placed.object) return {};
  engine::GameObject& object = *placed.object;
  // The group is stretched over its parent, which is why Place is given no size of its own for it.
  object.GetComponent<ui::RectTransform>()->FillParent();
  // Stored under the object's name and not the key, since a control's Group is looked up by name;
  // a later group of the same name replaces the earlier one.
  _groups[object.name()] = placed.object;
  return placed.object;
}

// Captions have no key to be found by, so they bypass Place and repeat its group lookup and size
// fallback, with the text sizes as defaults. A group that is not found means the page's parent,
// here without a warning.
void ToolControls::MakeCaptions() {
  for (const auto& control : _layout) {
    if (!control.Key.empty()) continue;
    engine::Ref<engine::GameObject> parent = engine::RefTo(&_parent);
    if (const auto group = _groups.find(control.Group); group != _groups.end()) parent = group->second;
    const float width = control.Width > 0.0f ? control.Width : kTextWidth;
    const float height = control.Height > 0.0f ? control.Height : kTextHeight;
    uibuild::AddText(*parent, control.Name, control.Label, kFontSize, {control.X, control.Y}, {width, height});
  }
}

// Covers entries that nobody asked for; the opposite case, a key missing from the layout, is
// logged by Place.
void ToolControls::ReportUnused() const {
  for (const auto& control : _layout)
    if (!control.Key.empty() && !_taken.contains(control.Key))
      engine::Log::Warning("[" + _owner + "] Nothing takes the control \"" + control.Key + "\" of the layout");
}

}  // namespace game
