#pragma once
// The object paths of the widgets a finger could work now (buttons, toggles, sliders, drop-downs,
// input fields that are active in the loaded scenes), as UiDriver and scenarios take them, so that
// a scenario's author can see what the current screen offers without reading its code. Siblings
// that share a name get their place among them ("Content/InventoryCell[2]"), so that every path
// names one widget.
#include <string>
#include <vector>

namespace ui {

struct WidgetPath {
  std::string path;
  bool interactable = true;
  std::string text;        // what it shows (a button's label, a field's text); empty when none
  std::string unpressable;  // why a finger cannot press it now (covered, off-screen, ...); empty when it can
};

// In scene order, then depth first as the objects are parented.
std::vector<WidgetPath> ActiveWidgetPaths();

}  // namespace ui
