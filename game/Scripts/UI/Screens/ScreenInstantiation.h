#pragma once
// Opening a screen from its template: on the active canvas, or on a canvas of its own where there
// is none (a scene without the screen manager).
#include <string>

#include "engine/All.h"

namespace game {

// An object of the named template (registered from makeTemplate on first use) under the active
// canvas or, lacking one, under a new canvas named fallbackCanvas drawn over the scene's.
engine::Ref<engine::GameObject> InstantiateOnActiveCanvas(const char* templateName, engine::Template (*makeTemplate)(),
                                                          const std::string& fallbackCanvas);

// The same for a screen that names its template TEMPLATE_NAME and makes it with CreateTemplate.
template <typename Screen>
engine::Ref<Screen> InstantiateScreen(const std::string& fallbackCanvas) {
  auto object = InstantiateOnActiveCanvas(Screen::TEMPLATE_NAME, &Screen::CreateTemplate, fallbackCanvas);
  return object ? object->template GetComponent<Screen>() : engine::Ref<Screen>{};
}

}  // namespace game
