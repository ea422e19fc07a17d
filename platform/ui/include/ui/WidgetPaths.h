#pragma once
// The object paths of the widgets a finger could work now (buttons, toggles, sliders, drop-downs,
// input fields that are active in the loaded scenes), as UiDriver and scenarios take them, so that
// a scenario's author can see what the current screen offers without reading its code.
#include <string>
#include <vector>

namespace ui {

struct WidgetPath {
  std::string path;
  bool interactable = true;
};

// In scene order, then depth first as the objects are parented.
std::vector<WidgetPath> ActiveWidgetPaths();

}  // namespace ui
