#pragma once
// The end report of a fight ("OnARSceneEnd", the contract's ARFightResult), read through its
// member list and checked. Nothing in it is trusted: the fight's rules check it against the
// pending fight and the player's items.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Enumerations.h"
#include "rules/world/WorldParams.h"

namespace server::rules::world {

using protocol::FightResult;

// A potion or throwable used: UsedResources.
struct UsedResource {
  std::string friendlyId;
  int amount = 0;
};

// A gun or shield used: UsedItemInstance.
struct UsedInstance {
  std::string friendlyId;
  std::int64_t instanceId = 0;
  protocol::InventoryItemType weaponType = protocol::InventoryItemType::None;
  int usages = 0;
  int chargeUsed = 0;  // whole seconds of a chargeable's beam
  double shieldDurabilityTaken = 0.0;
};

struct FightReport {
  bool tutorialFight = false;
  AlienRef alien;
  FightResult result = FightResult::PLAYER_RUNAWAY;
  double health = 0.0;  // CurrentPlayerHealthRecord
  std::vector<UsedResource> resources;
  std::vector<UsedInstance> instances;
};

FightReport ReadFightReport(const nlohmann::json& param);

}  // namespace server::rules::world
