#pragma once
// The six views through which the result parser and the reward announcer treat different backend
// answers alike: the save time, the levelling part that many answers share, the equipped items,
// the inventory instances and sizes, the hub visit and the alien offload. An answer offers a view
// by having its members, under those names and with those types (a record with a save time of its
// own offers that one: it hides its base's). Each answer record asserts the views it offers beside
// its definition, so a renamed or retyped member fails to compile there and not in the parser.
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Hubs/HubData.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/ServerResults/LevellingPart.h"
#include "engine/Time.h"

namespace game::ServerResultData {

// The backend's time stamp of the state change that the answer reports.
template <class R>
concept IServerResultSaveTime = std::same_as<decltype(R::SaveTime), std::optional<engine::UtcTime>>;

// The answer derives from the levelling part's record.
template <class R>
concept IServerResultLevelling = std::derived_from<R, LevellingPart>;

template <class R>
concept IServerResultEquippedItems = std::same_as<decltype(R::EquippedItems), std::optional<EquippedItemTypes>>;

template <class R>
concept IServerResultFavouriteItems =
    std::same_as<decltype(R::PlayerInventoryInstances), std::optional<game::PlayerInventoryInstances>> &&
    std::same_as<decltype(R::PlayerInventorySizes), std::optional<game::PlayerInventorySizes>>;

// VisitedHubs: the unique IDs of the hubs the player has visited; HubInfo: the visited hub as the
// backend now sees it.
template <class R>
concept IServerResultHubVisit = std::same_as<decltype(R::VisitedHubs), std::optional<std::vector<std::string>>> &&
    std::same_as<decltype(R::HubInfo), std::optional<HubData>>;

// UpdatedHub: the hub after the offload; CaughtAliens: the aliens the player still carries.
template <class R>
concept IServerResultAlienDropOff = std::same_as<decltype(R::UpdatedHub), std::optional<HubData>> &&
    std::same_as<decltype(R::CaughtAliens), std::optional<std::vector<AlienInstance>>> &&
    std::same_as<decltype(R::XpGained), int>;

// What the result parser's generic operations ask of their answers.
template <class R>
concept LevellingAnswer = IServerResultLevelling<R> && IServerResultSaveTime<R>;
template <class R>
concept HubVisitAnswer = IServerResultHubVisit<R> && LevellingAnswer<R>;
template <class R>
concept AlienDropOffAnswer = IServerResultAlienDropOff<R> && LevellingAnswer<R>;
template <class R>
concept EquippedItemsAnswer = IServerResultEquippedItems<R> && IServerResultSaveTime<R>;
template <class R>
concept InventoryItemsAnswer = EquippedItemsAnswer<R> && IServerResultFavouriteItems<R>;

}  // namespace game::ServerResultData
