#pragma once
// The designers' item definitions, loaded by folder from the content. An asset names its class in
// "Class"; only the classes that the folder's catalog type holds are made, any other name is
// refused with a log line, and the other members are the class's own (enumerations as integers,
// texts as {"Neutral": ...}, the button colour of throwables as "#RRGGBB" or "#RRGGBBAA").
// Within one run a folder gives back the same objects each time, so what the catalog refreshed
// in them stays.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

class ItemDefinitionAssets {
 public:
  static constexpr std::string_view CLASS_MEMBER = "Class";

  // Every definition under the folder, in path order; assets that cannot be read are left out.
  static std::vector<std::shared_ptr<ItemBase>> LoadFolder(const std::string& folder, CatalogItemType folderType);
  // A new definition from one asset; none, with a log line, when it cannot be read.
  static std::shared_ptr<ItemBase> FromAsset(const JsonValue& asset, CatalogItemType folderType, std::string_view path);
};

}  // namespace game
