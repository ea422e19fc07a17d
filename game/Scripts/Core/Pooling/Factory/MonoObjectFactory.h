#pragma once
// Object pools: at its start a factory makes _poolSize inactive copies of each template, hands them
// out by key (the most recently returned first, a new copy when a key's stack is empty) and takes
// them back when they report that they are done. A copy that is already back is refused.
#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Pooling/Poolable/IPoolable.h"
#include "Scripts/Core/TypeName.h"
#include "engine/All.h"

namespace game {

template <class T>
class MonoObjectFactory : public engine::Component {
 public:
  struct PooledObjectDefinition {
    engine::Template PrefabToSpawn;  // its copy's Type is the key
    engine::Ref<engine::GameObject> CustomParent;
  };

  // Designer-set.
  int _poolSize = 20;
  std::vector<PooledObjectDefinition> _objectPrefabs;
  engine::Ref<engine::GameObject> _defaultParent;

  bool IsInitialized() const { return _isInitialized; }

  virtual void Init() {
    if (_poolsDict) {
      engine::Log::Error("Trying to create new pool dict, but it is already created!");
      return;
    }
    _poolsDict.emplace();
    for (std::size_t i = 0; i < _objectPrefabs.size(); ++i) {
      const PooledObjectDefinition& definition = _objectPrefabs[i];
      std::vector<engine::Ref<T>> stack;
      std::optional<PoolKey> key;
      for (int n = 0; n < _poolSize; ++n) {
        auto copy = CreatePooledItem(definition, ParentOf(definition));
        if (!copy) continue;
        if (!key) key = copy->Type();
        stack.push_back(copy);
      }
      if (!key) continue;
      if (_poolsDict->contains(*key)) {
        engine::Log::Error(gameObject().name() + " has two templates for the key " + key->name);
        break;
      }
      _poolsDict->emplace(*key, std::move(stack));
      _definitionOf.emplace(*key, i);
    }
    _isInitialized = !_poolsDict->empty();
  }

  virtual engine::Ref<T> CreatePooledItem(const PooledObjectDefinition& definition,
                                          const engine::Ref<engine::GameObject>& parent) {
    if (!parent)
      engine::Log::Warning(definition.PrefabToSpawn.name + " has no transform parent! This should not be happening");
    auto object = engine::Instantiate(definition.PrefabToSpawn, parent);
    engine::Ref<T> copy = object ? object->template GetComponent<T>() : engine::Ref<T>{};
    if (!copy) {
      engine::Log::Error("Cannot instantiate the object before adding to pool!");
      if (object) engine::Destroy(object);
      return {};
    }
    _returns += copy->onPoolReturn.Subscribe(this, &MonoObjectFactory::HandleReturn);
    object->SetActive(false);
    return copy;
  }

  virtual engine::Ref<T> Get(const PoolKey& key) {
    if (!_poolsDict || !_poolsDict->contains(key)) {
      engine::Log::Error(gameObject().name() + ", method Get(), trying to get object of type " + key.name +
                         ", but it doesnt exists! Please check!");
      return {};
    }
    auto& stack = _poolsDict->at(key);
    // Copies that went with their scene are skipped.
    while (!stack.empty() && !stack.back()) stack.pop_back();
    if (!stack.empty()) {
      engine::Ref<T> copy = stack.back();
      stack.pop_back();
      try {
        HandOut(*copy);
        return copy;
      } catch (const std::exception& e) {
        engine::Log::Error(gameObject().name() + ", method Get(), fatal exception " + PlainTypeName(typeid(e)) +
                           ", key " + key.name + ". Exception message: \n" + e.what());
        return {};
      }
    }
    const auto definition = GetDefinitionByType(key);
    if (!definition) {
      engine::Log::Error(gameObject().name() + ", method Get(), trying to get new instance of the object of type " +
                         key.name + ", but prefab definition doesnt exist! Please check!");
      return {};
    }
    auto copy = CreatePooledItem(*definition, ParentOf(*definition));
    if (copy) HandOut(*copy);
    return copy;
  }

  virtual void Return(T& item) {
    try {
      std::vector<engine::Ref<T>>* stack = nullptr;
      if (_poolsDict)
        if (auto it = _poolsDict->find(item.Type()); it != _poolsDict->end()) stack = &it->second;
      if (stack && std::find(stack->begin(), stack->end(), engine::RefTo(&item)) != stack->end()) {
        engine::Log::Warning(gameObject().name() + ", method Return(), " + item.gameObject().name() +
                             " is already back in its pool");
        return;
      }
      item.OnPoolReturn();
      item.gameObject().SetActive(false);
      if (stack) stack->push_back(engine::RefTo(&item));
    } catch (const std::exception& e) {
      engine::Log::Error(gameObject().name() + "method Return(), fatal exception " + PlainTypeName(typeid(e)) +
                         ", object " + item.gameObject().name() + ". Exception message: \n" + e.what());
    }
  }

  virtual void Clear() {
    if (_poolsDict)
      for (auto& [key, stack] : *_poolsDict) stack.clear();
  }

  std::optional<PooledObjectDefinition> GetDefinitionByType(const PoolKey& key) const {
    const auto it = _definitionOf.find(key);
    if (it == _definitionOf.end()) return std::nullopt;
    return _objectPrefabs[it->second];
  }

  int GetCountInThePool(const PoolKey& key) const {
    if (!_poolsDict || !_poolsDict->contains(key)) return -1;
    const auto& stack = _poolsDict->at(key);
    return static_cast<int>(std::count_if(stack.begin(), stack.end(), [](const auto& c) { return static_cast<bool>(c); }));
  }

  void DebugPoolsCount() const {
    engine::Log::Info(gameObject().name() + " Pools debug: ");
    if (!_poolsDict) return;
    for (const auto& [key, stack] : *_poolsDict)
      engine::Log::Info("POOL " + key.name + "Count all: " + std::to_string(GetCountInThePool(key)));
  }

 protected:
  void OnDestroy() override { Clear(); }

 private:
  engine::Ref<engine::GameObject> ParentOf(const PooledObjectDefinition& definition) const {
    return definition.CustomParent ? definition.CustomParent : _defaultParent;
  }
  void HandOut(T& copy) {
    copy.gameObject().SetActive(true);
    copy.OnPoolGet();
  }
  void HandleReturn(IPoolable& poolable) {
    if (auto* item = dynamic_cast<T*>(&poolable)) {
      Return(*item);
    } else {
      engine::Log::Error(gameObject().name() + " was asked to take back an object of another kind");
    }
  }

  std::optional<std::map<PoolKey, std::vector<engine::Ref<T>>>> _poolsDict;
  std::map<PoolKey, std::size_t> _definitionOf;  // key → its definition, learnt from the copies made at set-up
  bool _isInitialized = false;
  engine::Connections _returns;  // the returns of every copy made here
};

}  // namespace game
