#pragma once
// Scene objects by path ("Canvas/LoginScreen/EmailField": a root object's name, then the names of
// children), across every loaded scene, with messages that say where a path stops matching. A
// name may pick one of several siblings of that name by its place among them: "Content/Cell[2]".
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace ui::detail {

struct PathLookup {
  engine::Ref<engine::GameObject> object;
  std::string error;  // set when nothing was found
};

// Of several objects on the path, the first active one, else the first. Objects being destroyed
// are not found.
// The answer is kept until the tree changes: good until the next lookup.
const PathLookup& FindByPath(std::string_view path);

}  // namespace ui::detail
