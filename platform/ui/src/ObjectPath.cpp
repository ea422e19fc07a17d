#include "ObjectPath.h"

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/RunState.h"

namespace ui::detail {

namespace {

using Objects = std::vector<engine::GameObject*>;

bool Findable(const engine::GameObject& o) { return !o.IsGone() && !o.IsDestroyRequested(); }

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

std::string NameList(const Objects& objects) {
  constexpr std::size_t kShown = 10;
  if (objects.empty()) return "none";
  std::string out;
  for (std::size_t i = 0; i < objects.size() && i < kShown; ++i) out += (i ? ", \"" : "\"") + objects[i]->name() + "\"";
  if (objects.size() > kShown) out += ", ... (" + std::to_string(objects.size()) + " in all)";
  return out;
}

Objects Roots() {
  Objects roots;
  engine::Engine::Current().VisitRootObjects([&](engine::GameObject& o) {
    if (Findable(o)) roots.push_back(&o);
    return true;
  });
  return roots;
}

Objects Children(const engine::GameObject& o) {
  Objects out;
  for (const auto& c : o.children())
    if (Findable(*c)) out.push_back(c.get());
  return out;
}

// "Cell[2]": the second of the objects named "Cell" among one parent's children (from 1); a bare
// name takes them all.
struct NamePart {
  std::string_view name;
  std::size_t index = 0;  // 0: any
};

NamePart ParsePart(std::string_view part) {
  const auto open = part.rfind('[');
  if (open == std::string_view::npos || open == 0 || part.back() != ']' || part.size() - open < 3) return {part};
  std::size_t index = 0;
  for (const char c : part.substr(open + 1, part.size() - open - 2)) {
    if (c < '0' || c > '9' || index > 100000) return {part};
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return index == 0 ? NamePart{part} : NamePart{part.substr(0, open), index};
}

Objects Named(const Objects& objects, std::string_view part) {
  const NamePart wanted = ParsePart(part);
  Objects out;
  std::size_t seen = 0;
  for (auto* o : objects)
    if (o->name() == wanted.name && (wanted.index == 0 || ++seen == wanted.index)) out.push_back(o);
  return out;
}

// Named(Children(parent), part), added to out, without listing the children first.
void AddNamedChildren(const engine::GameObject& parent, const NamePart& wanted, Objects& out) {
  std::size_t seen = 0;
  for (const auto& c : parent.children())
    if (Findable(*c) && c->name() == wanted.name && (wanted.index == 0 || ++seen == wanted.index)) out.push_back(c.get());
}

PathLookup Search(std::string_view path) {
  const std::string quoted = "\"" + std::string(path) + "\"";
  const auto parts = Split(path);
  for (const auto& p : parts)
    if (p.empty()) return {{}, "no object " + quoted + ": the path has an empty name"};

  const Objects roots = Roots();
  Objects level = Named(roots, parts[0]);
  if (level.empty())
    return {{}, "no object " + quoted + ": no loaded scene has a root object \"" + std::string(parts[0]) +
                    "\" (roots: " + NameList(roots) + ")"};
  for (std::size_t i = 1; i < parts.size(); ++i) {
    Objects next;
    const NamePart wanted = ParsePart(parts[i]);
    for (auto* o : level) AddNamedChildren(*o, wanted, next);
    if (next.empty())
      return {{}, "no object " + quoted + ": \"" + level.front()->Path() + "\" has no child \"" + std::string(parts[i]) +
                      "\" (children: " + NameList(Children(*level.front())) + ")"};
    level = std::move(next);
  }
  for (auto* o : level)
    if (o->activeInHierarchy()) return {engine::Ref<engine::GameObject>(o), {}};
  return {engine::Ref<engine::GameObject>(level.front()), {}};
}

// Scripted players ask for the same few paths every frame while they wait: the answers hold
// until the tree changes.
struct PathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

struct PathCache {
  std::uint64_t treeStamp = 0;
  std::unordered_map<std::string, PathLookup, PathHash, std::equal_to<>> found;
};

}  // namespace

const PathLookup& FindByPath(std::string_view path) {
  auto& cache = engine::RunState<PathCache>();
  if (const auto stamp = engine::GameObject::TreeStamp(); cache.treeStamp != stamp) {
    cache.found.clear();
    cache.treeStamp = stamp;
  }
  if (const auto it = cache.found.find(path); it != cache.found.end()) return it->second;
  return cache.found.emplace(std::string(path), Search(path)).first->second;
}

}  // namespace ui::detail
