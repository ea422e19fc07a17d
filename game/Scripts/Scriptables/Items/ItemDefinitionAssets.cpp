#include "Scripts/Scriptables/Items/ItemDefinitionAssets.h"

#include <functional>
#include <map>

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Scriptables/Items/AmmoItem.h"
#include "Scripts/Scriptables/Items/AreaOfEffectItem.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/GameItem.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ResourceItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RunState.h"

namespace game {

namespace {

using Maker = std::function<std::shared_ptr<ItemBase>()>;

template <class T>
Maker Make() {
  return [] { return std::make_shared<T>(); };
}

// The classes each folder holds, by the catalog type that selects the folder.
const Maker* FindMaker(CatalogItemType folderType, const std::string& className) {
  static const std::map<std::string, Maker> items{{"GameItem", Make<GameItem>()},
                                                  {"OutfitItem", Make<OutfitItem>()},
                                                  {"PotionItem", Make<PotionItem>()},
                                                  {"ResourceItem", Make<ResourceItem>()}};
  static const std::map<std::string, Maker> weapons{{"AreaOfEffectItem", Make<AreaOfEffectItem>()},
                                                    {"ChargeableItem", Make<ChargeableItem>()},
                                                    {"MeleeItem", Make<MeleeItem>()},
                                                    {"ProjectileItem", Make<ProjectileItem>()},
                                                    {"ThrowableItem", Make<ThrowableItem>()}};
  static const std::map<std::string, Maker> shields{{"ShieldItem", Make<ShieldItem>()}};
  static const std::map<std::string, Maker> ammo{{"AmmoItem", Make<AmmoItem>()}};
  const std::map<std::string, Maker>* classes = nullptr;
  switch (folderType) {
    case CatalogItemType::Item: classes = &items; break;
    case CatalogItemType::Weapon:
    case CatalogItemType::Alien: classes = &weapons; break;
    case CatalogItemType::Shield: classes = &shields; break;
    case CatalogItemType::Ammo: classes = &ammo; break;
    default: return nullptr;
  }
  const auto found = classes->find(className);
  return found == classes->end() ? nullptr : &found->second;
}

// Asset path to the definition made from it (none when it could not be read), for this run.
struct LoadedDefinitions {
  std::map<std::string, std::shared_ptr<ItemBase>> byPath;
};

}  // namespace

std::shared_ptr<ItemBase> ItemDefinitionAssets::FromAsset(const JsonValue& asset, CatalogItemType folderType,
                                                          std::string_view path) {
  const std::string what = "item definition " + std::string(path);
  std::string className;
  JsonReadError error;
  if (!JsonObjectReader(asset, error)(CLASS_MEMBER, className).Ok()) {
    LogJsonReadFailure(what, error.Text());
    return nullptr;
  }
  const Maker* make = FindMaker(folderType, className);
  if (!make) {
    LogJsonReadFailure(what, "\"" + className + "\" is no class of the " + EnumName(folderType) + " definitions");
    return nullptr;
  }
  auto definition = (*make)();
  if (!definition->ReadAsset(asset, error)) {
    LogJsonReadFailure(what, error.Text());
    return nullptr;
  }
  return definition;
}

std::vector<std::shared_ptr<ItemBase>> ItemDefinitionAssets::LoadFolder(const std::string& folder,
                                                                        CatalogItemType folderType) {
  auto& loaded = engine::RunState<LoadedDefinitions>().byPath;
  std::vector<std::shared_ptr<ItemBase>> definitions;
  for (const auto& asset : engine::Assets::LoadAllJson(folder)) {
    // An asset is made once per run; one that cannot be read is told about once.
    const auto [entry, isNew] = loaded.try_emplace(asset.path);
    if (isNew) entry->second = FromAsset(asset.value, folderType, asset.path);
    if (entry->second) definitions.push_back(entry->second);
  }
  return definitions;
}

}  // namespace game
