#pragma once
// Readers of the backend's catalog fields and user data, the stackable test, and the send of a
// cloud function through the sequential queue; shared by the item definitions, the catalog, the
// inventory and the backend manager.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/CatalogAlternateId.h"
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Player/PlayerFitnessInfo.h"
#include "Scripts/Core/Utils/Resolvers/QueueActionsResolver.h"
#include "backend/Records.h"

namespace game {

class PlayFabUtils {
 public:
  static inline const std::string STRING_FRIENDLY_ID = "FriendlyId";
  static constexpr int DEFAULT_WEIGHT = 60;
  static constexpr int DEFAULT_HEIGHT = 170;

  using UserData = std::map<std::string, backend::UserDataRecord>;

  // `Throwable`, `Potion`, `Resource` and `Ammo` come in stacks; every other kind in instances.
  static bool IsItemStackable(InventoryItemType type);
  // The value of the first alternate ID of type "FriendlyId", or none.
  static std::optional<std::string> GetFriendlyIDFromCatalogAlternateIDs(
      const std::optional<std::vector<CatalogAlternateId>>& alternateIds);
  // The content type read as a `CatalogItemType` name, exactly as spelled; `None`, with a warning,
  // when it is no such name.
  static CatalogItemType GetItemTypeFromContentType(const std::string& contentType);
  // The first `InventoryItemType` name, in declaration order, that the tags hold exactly; `None`,
  // with an error, when they hold none.
  static InventoryItemType GetInventoryItemTypeFromTags(const std::optional<std::vector<std::string>>& tags,
                                                        const std::string& friendlyId);

  // The record stored under the key; none, with an error, when the key is absent or its value does
  // not decode.
  template <class T>
  static std::optional<T> DeserializeUserData(const UserData& data, const std::string& key) {
    const auto found = data.find(key);
    if (found == data.end()) {
      engine::Log::Error("FATAL ERROR: Cannot get data of type " + key);
      return std::nullopt;
    }
    return FromJsonText<T>(found->second.Value, "user data " + key);
  }
  // The player's stored body measures; the defaults when none are stored or they do not decode.
  static PlayerFitnessInfo GetUserDataFitnessDataValue(const UserData& data, const std::string& key);
  static PlayerFitnessInfo GetDefaultFitnessInfoValue();

  // One queue step named after the function: the action sends it when the queue reaches the step,
  // and the queue goes on without waiting for the answer.
  static void RunAzureFunctionInQueue(QueueActionsResolver& queue, const std::string& functionName,
                                      std::function<void()> action);
};

}  // namespace game
