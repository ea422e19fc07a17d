/*
 * Climbs from the object to its root, putting each parent's name in front.
 */
#include "WidgetPath.h"

namespace app {

std::string WidgetPathOf(const engine::GameObject& object) {
  std::string path;
  for (const engine::GameObject* at = &object; at; at = at->parentObject()) {
    std::string name = at->name();
    if (const engine::GameObject* parent = at->parentObject()) {
      std::size_t named = 0, place = 0;
      for (const auto& sibling : parent->children()) {
        // Children gone or about to go take no place, so the second of two live Cells is Cell[2]
        // and a lone one stays Cell.
        if (!sibling || sibling->IsGone() || sibling->IsDestroyRequested() || sibling->name() != at->name()) continue;
        ++named;
        if (sibling.get() == at) place = named;
      }
      if (named > 1) name += "[" + std::to_string(place) + "]";
    }
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

}  // namespace app
