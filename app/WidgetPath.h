#pragma once
// The path by which ui::UiDriver finds a widget's object: the names from its root down, siblings
// of one name told apart by their place among them ("Grid/Content/InventoryCell[2]").
#include <string>

#include "engine/GameObject.h"

namespace app {

std::string WidgetPathOf(const engine::GameObject& object);

}  // namespace app
