#pragma once
// Makes a developer tool's controls from its layout (a test page's, the design view's panel): the
// owner asks for each of its fields and actions by key, and gets the control the layout places for
// it (or none, with a warning, when the layout has no such key). Actions are wired as the designer
// would wire them, once, for the owner's life.
#include <map>
#include <string>
#include <vector>

#include "Scripts/UI/TestScene/ToolControlLayout.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace game {

class ToolControls {
 public:
  // owner names the tool in the warnings; the controls are made under parent.
  ToolControls(engine::GameObject& parent, const std::vector<ToolControlLayout>& layout, std::string owner);

  engine::Ref<ui::Button> Button(const std::string& key);
  template <class Page, class Declaring>
  engine::Ref<ui::Button> Button(const std::string& key, Page* page, void (Declaring::*action)()) {
    auto button = Button(key);
    if (button) button->onClick.Add(static_cast<Declaring*>(page), action);
    return button;
  }
  engine::Ref<ui::Text> Text(const std::string& key);
  engine::Ref<ui::InputField> Input(const std::string& key);
  engine::Ref<ui::Toggle> Toggle(const std::string& key);
  template <class Page, class Declaring>
  engine::Ref<ui::Toggle> Toggle(const std::string& key, Page* page, void (Declaring::*action)(bool)) {
    auto toggle = Toggle(key);
    if (toggle) toggle->onValueChanged.Add(static_cast<Declaring*>(page), action);
    return toggle;
  }
  engine::Ref<ui::Dropdown> Dropdown(const std::string& key);
  template <class Page, class Declaring>
  engine::Ref<ui::Dropdown> Dropdown(const std::string& key, Page* page, void (Declaring::*action)(int)) {
    auto dropdown = Dropdown(key);
    if (dropdown) dropdown->onValueChanged.Add(static_cast<Declaring*>(page), action);
    return dropdown;
  }
  engine::Ref<ui::Slider> Slider(const std::string& key);
  engine::Ref<ui::Image> Image(const std::string& key);
  // A group of controls shown and hidden together; ask for it before the controls that lie in it.
  engine::Ref<engine::GameObject> Group(const std::string& key);
  // An object made elsewhere that controls may lie in, by its name.
  void AddGroup(const engine::Ref<engine::GameObject>& object) { _groups[object->name()] = object; }

  // The layout's captions, the controls without a key: texts that serve no field.
  void MakeCaptions();
  // Logs every control of the layout with a key that the page asked for under no key.
  void ReportUnused() const;

 private:
  struct Placed {
    engine::Ref<engine::GameObject> object;
    const ToolControlLayout* layout;
  };
  // The control's object at its place, with its size or the kind's own; none when the layout lacks it.
  Placed Place(const std::string& key, float width, float height);

  engine::GameObject& _parent;
  const std::vector<ToolControlLayout>& _layout;
  std::string _owner;
  std::map<std::string, engine::Ref<engine::GameObject>> _groups;
  std::map<std::string, bool> _taken;
};

}  // namespace game
