// Lookups by type and by tag: the engine's indices of live components and objects, and the scene
// and hierarchy order in which a walk over the scenes would have met them.
#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "Activation.h"
#include "EngineImpl.h"
#include "engine/Find.h"

namespace engine {

namespace {
std::atomic<std::uint32_t> g_nextComponentTypeId{1};
std::atomic<std::uint64_t> g_typesGained{1};

template <class T>
void AddTo(std::vector<T*>& list, T& item, std::size_t& slot) {
  slot = list.size();
  list.push_back(&item);
}

// Swaps the last one into its place: the lists keep no order.
template <class T, class SlotOf>
void RemoveFrom(std::vector<T*>& list, T& item, std::size_t slot, SlotOf slotOf) {
  if (slot >= list.size() || list[slot] != &item) return;
  list[slot] = list.back();
  slotOf(*list[slot]) = slot;
  list.pop_back();
}
}  // namespace

namespace detail {

std::uint32_t NewComponentTypeId() { return g_nextComponentTypeId.fetch_add(1, std::memory_order_relaxed); }
std::uint32_t ComponentTypeIdEnd() { return g_nextComponentTypeId.load(std::memory_order_relaxed); }

std::uint64_t TypesGainedStamp() {
  static const Engine::Impl* lastAskedIn = nullptr;
  if (const Engine::Impl* current = &CurrentImpl(); current != lastAskedIn) {
    lastAskedIn = current;
    g_typesGained.fetch_add(1, std::memory_order_relaxed);
  }
  return g_typesGained.load(std::memory_order_relaxed);
}

}  // namespace detail

void Engine::Impl::IndexComponent(Component& c) {
  if (c._typeId == 0) return;
  if (c._typeId >= componentsByType.size()) componentsByType.resize(c._typeId + 1);
  if (componentsByType[c._typeId].empty()) g_typesGained.fetch_add(1, std::memory_order_relaxed);
  AddTo(componentsByType[c._typeId], c, c._indexSlot);
}

void Engine::Impl::UnindexComponent(Component& c) {
  if (c._typeId >= componentsByType.size()) return;
  RemoveFrom(componentsByType[c._typeId], c, c._indexSlot, [](Component& x) -> std::size_t& { return x._indexSlot; });
}

void Engine::Impl::IndexTag(GameObject& go) { AddTo(objectsByTag[go._tag], go, go._tagSlot); }

void Engine::Impl::UnindexTag(GameObject& go) {
  const auto it = objectsByTag.find(go._tag);
  if (it == objectsByTag.end()) return;
  RemoveFrom(it->second, go, go._tagSlot, [](GameObject& x) -> std::size_t& { return x._tagSlot; });
}

namespace {

const std::vector<Component*> kNone;

// Where a walk over the scenes meets an object: the scene's place (loaded scenes in load order,
// then the surviving objects), then the place among its siblings on each level from the root down.
// Places among siblings are looked up once per owner and lookup.
class HierarchyOrder {
 public:
  explicit HierarchyOrder(const Engine::Impl& m) : _m(m) {}

  // Whether a walk meets the object at all: its root is in a scene the engine holds.
  bool Meets(const GameObject& go) const {
    const GameObject* root = &go;
    while (root->parentObject()) root = root->parentObject();
    const auto scene = root->scene().Lock();
    return scene && (scene == _m.survivors || std::find(_m.loaded.begin(), _m.loaded.end(), scene) != _m.loaded.end());
  }

  // None for an object no walk meets (its root is in no scene the engine holds).
  bool KeyOf(const GameObject& go, std::vector<std::size_t>& key) {
    key.clear();
    const GameObject* g = &go;
    // From 1 on below the root: an object's own components (0, see AddPlaceOnObject) come before
    // its children.
    for (; g->parentObject(); g = g->parentObject()) key.push_back(1 + PlaceIn(g->parentObject()->children(), *g));
    const auto scene = g->scene().Lock();
    if (!scene) return false;
    std::size_t sceneIndex = 0;
    for (; sceneIndex < _m.loaded.size() && _m.loaded[sceneIndex] != scene; ++sceneIndex) {
    }
    if (sceneIndex == _m.loaded.size() && scene != _m.survivors) return false;
    key.push_back(PlaceIn(scene->roots(), *g));
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return true;
  }

 private:
  std::size_t PlaceIn(const std::vector<std::shared_ptr<GameObject>>& siblings, const GameObject& go) {
    if (siblings.size() <= 8) {
      for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &go) return i;
      return siblings.size();
    }
    auto [it, added] = _places.try_emplace(&siblings);
    if (added)
      for (std::size_t i = 0; i < siblings.size(); ++i) it->second.emplace(siblings[i].get(), i);
    const auto found = it->second.find(&go);
    return found == it->second.end() ? siblings.size() : found->second;
  }

  const Engine::Impl& _m;
  std::unordered_map<const void*, std::unordered_map<const GameObject*, std::size_t>> _places;
};

std::size_t PlaceOnObject(const Component& c) {
  const auto& list = c.gameObject().components();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &c) return i;
  return list.size();
}

struct Keyed {
  std::vector<std::size_t> key;
  void* item;
};

// Sorts into walk order, leaving out what no walk meets; a component's place on its object breaks
// ties between components of one object.
template <class T, class ObjectOf, class Extra>
void SortInWalkOrder(std::vector<T*>& items, ObjectOf objectOf, Extra extra) {
  HierarchyOrder order(CurrentImpl());
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (T* item : items) {
    Keyed k{{}, item};
    if (!order.KeyOf(objectOf(*item), k.key)) continue;
    extra(*item, k.key);
    keyed.push_back(std::move(k));
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  items.clear();
  for (const auto& k : keyed) items.push_back(static_cast<T*>(k.item));
}

// The first in walk order: one alone needs no sorting, only to be met by a walk at all.
template <class T, class ObjectOf, class Extra>
T* FirstInWalkOrderOf(std::vector<T*>& items, ObjectOf objectOf, Extra extra) {
  if (items.size() == 1) return HierarchyOrder(CurrentImpl()).Meets(objectOf(*items.front())) ? items.front() : nullptr;
  SortInWalkOrder(items, objectOf, extra);
  return items.empty() ? nullptr : items.front();
}

const GameObject& OwnerOf(Component& c) { return c.gameObject(); }
void AddPlaceOnObject(Component& c, std::vector<std::size_t>& key) {
  key.push_back(0);
  key.push_back(PlaceOnObject(c));
}
const GameObject& Itself(GameObject& go) { return go; }
void NothingMore(GameObject&, std::vector<std::size_t>&) {}

}  // namespace

namespace detail {

const std::vector<Component*>& ComponentsOfExactType(std::uint32_t typeId) {
  const auto& byType = CurrentImpl().componentsByType;
  return typeId < byType.size() ? byType[typeId] : kNone;
}

void SortInWalkOrder(std::vector<Component*>& components) {
  constexpr std::size_t kKept = 16;
  auto& cache = CurrentImpl().walkOrders;
  if (const std::uint64_t tree = TreeEpoch(); cache.tree != tree) {
    cache.sorted.clear();
    cache.tree = tree;
  }
  // While the tree stands, the same lookup finds the same components in the same index order.
  for (const auto& [from, sorted] : cache.sorted)
    if (from == components) {
      components = sorted;
      return;
    }
  auto from = components;
  engine::SortInWalkOrder(components, OwnerOf, AddPlaceOnObject);
  if (cache.sorted.size() == kKept) cache.sorted.erase(cache.sorted.begin());
  cache.sorted.emplace_back(std::move(from), components);
}

Component* FirstInWalkOrder(std::vector<Component*>& components) {
  if (components.size() <= 1) return FirstInWalkOrderOf(components, OwnerOf, AddPlaceOnObject);
  SortInWalkOrder(components);
  return components.empty() ? nullptr : components.front();
}

}  // namespace detail

Ref<GameObject> FindWithTag(const std::string& tag) {
  const auto& byTag = CurrentImpl().objectsByTag;
  const auto it = byTag.find(tag);
  if (it == byTag.end()) return {};
  std::vector<GameObject*> active;
  for (GameObject* go : it->second)
    if (go->activeInHierarchy()) active.push_back(go);
  GameObject* first = active.empty() ? nullptr : FirstInWalkOrderOf(active, Itself, NothingMore);
  return first ? Ref<GameObject>(first) : Ref<GameObject>{};
}

}  // namespace engine
