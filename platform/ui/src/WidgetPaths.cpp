#include "ui/WidgetPaths.h"

#include "engine/SceneManager.h"
#include "ui/Selectable.h"

namespace ui {

namespace {

void Collect(const engine::GameObject& object, const std::string& parentPath, std::vector<WidgetPath>& out) {
  if (!object.activeSelf()) return;
  const std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
  if (const auto widget = object.GetComponent<Selectable>(); widget && widget->enabled())
    out.push_back({path, widget->interactable()});
  for (const auto& child : object.children())
    if (child && !child->IsGone()) Collect(*child, path, out);
}

}  // namespace

std::vector<WidgetPath> ActiveWidgetPaths() {
  std::vector<WidgetPath> paths;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    const auto scene = engine::SceneManager::GetSceneAt(i);
    if (!scene || !scene->isLoaded()) continue;
    for (const auto& root : scene->roots())
      if (root && !root->IsGone()) Collect(*root, "", paths);
  }
  return paths;
}

}  // namespace ui
