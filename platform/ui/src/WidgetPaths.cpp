#include "ui/WidgetPaths.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "ui/Selectable.h"
#include "ui/UiDriver.h"

namespace ui {

namespace {

bool Listed(const engine::GameObject& o) { return !o.IsGone() && !o.IsDestroyRequested(); }

// The object's name in a path, with its place among its siblings of that name when it has any.
std::string PathName(const engine::GameObject& object, const std::vector<engine::GameObject*>& siblings) {
  std::size_t place = 0, named = 0;
  for (const auto* sibling : siblings) {
    if (sibling->name() != object.name()) continue;
    ++named;
    if (sibling == &object) place = named;
  }
  return named > 1 ? object.name() + "[" + std::to_string(place) + "]" : object.name();
}

void Collect(const engine::GameObject& object, const std::string& path, std::vector<WidgetPath>& out) {
  if (!object.activeSelf()) return;
  if (const auto widget = object.GetComponent<Selectable>(); widget && widget->enabled()) {
    WidgetPath found{path, widget->interactable(), {}, {}};
    if (const auto text = UiDriver::ReadPlainText(path); text.ok()) found.text = text.value();
    if (const auto pressable = UiDriver::CanPress(path); !pressable) found.unpressable = pressable.message();
    out.push_back(std::move(found));
  }
  std::vector<engine::GameObject*> children;
  for (const auto& child : object.children())
    if (child && Listed(*child)) children.push_back(child.get());
  for (const auto* child : children) Collect(*child, path + "/" + PathName(*child, children), out);
}

}  // namespace

std::vector<WidgetPath> ActiveWidgetPaths() {
  std::vector<WidgetPath> paths;
  // Paths name roots among all of them, as they are looked up.
  std::vector<engine::GameObject*> allRoots, roots;
  engine::Engine::Current().VisitRootObjects([&](engine::GameObject& o) {
    if (Listed(o)) allRoots.push_back(&o);
    return true;
  });
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    const auto scene = engine::SceneManager::GetSceneAt(i);
    if (!scene || !scene->isLoaded()) continue;
    for (const auto& root : scene->roots())
      if (root && Listed(*root)) roots.push_back(root.get());
  }
  for (const auto* root : roots) Collect(*root, PathName(*root, allRoots), paths);
  return paths;
}

}  // namespace ui
