#pragma once
// The report of a fight's end ("OnARSceneEnd"): whether it was the tutorial's, the invasion it
// belonged to, the alien fought, how it ended and the player's record of the fight. The game writes
// it, the service reads it and checks it against the pending fight and the player's items. The
// damage totals and the end time are sent, as null, but never filled.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/Aliens.h"
#include "protocol/DateTime.h"
#include "protocol/Enumerations.h"
#include "protocol/Items.h"
#include "protocol/JsonRecord.h"

namespace protocol {

// What the fight did with one gun or shield of the player: the item, its kind and ammunition, and
// its use counts.
struct ItemInstanceRecord {
  protocol::ItemInfo ItemInfo;
  InventoryItemType WeaponType = InventoryItemType::None;
  protocol::AmmoType AmmoType = protocol::AmmoType::None;
  std::string AmmoFriendlyID;
  int Usages = 0;
  int ChargeUsed = 0;  // whole seconds of a chargeable's beam
  float ShieldDurabilityTaken = 0.0f;

  ItemInstanceRecord() = default;
  // The item as one instance of a friendly ID (not stackable, amount 1).
  ItemInstanceRecord(const std::string& friendlyId, int instanceId, InventoryItemType weaponType,
                     protocol::AmmoType ammoType, std::string ammoFriendlyId);

  // The ammunition item of a projectile gun's ammunition type; empty for any other type.
  static std::string AmmoFriendlyIdOf(protocol::AmmoType ammoType);
};

void Members(auto& visit, RecordOf<ItemInstanceRecord> auto& r) {
  visit("ItemInfo", r.ItemInfo, kRequired);
  visit("WeaponType", r.WeaponType, kRequired);
  visit("AmmoType", r.AmmoType);
  visit("AmmoFriendlyID", r.AmmoFriendlyID);
  visit("Usages", r.Usages);
  visit("ChargeUsed", r.ChargeUsed);
  visit("ShieldDurabilityTaken", r.ShieldDurabilityTaken);
}
ORBITSNARE_JSON_RECORD(ItemInstanceRecord)

// The player's side of a fight: health after the last change, the potions and throwables used,
// and the guns and shields used.
struct PlayerStateRecord {
  float CurrentPlayerHealthRecord = 0.0f;
  std::vector<protocol::ItemInfo> UsedResources;
  std::vector<ItemInstanceRecord> UsedItemInstance;
};

void Members(auto& visit, RecordOf<PlayerStateRecord> auto& r) {
  visit("CurrentPlayerHealthRecord", r.CurrentPlayerHealthRecord, kRequired);
  visit("UsedResources", r.UsedResources);
  visit("UsedItemInstance", r.UsedItemInstance);
}
ORBITSNARE_JSON_RECORD(PlayerStateRecord)

struct ARFightResult {
  using AlienFightResult = protocol::FightResult;
  using enum protocol::FightResult;

  bool TutorialFight = false;
  std::optional<protocol::InvasionInfo> InvasionInfo;
  AlienInstance AlienFought;
  AlienFightResult FightResult = PLAYER_RUNAWAY;
  std::optional<float> TotalDamageToAlien;
  std::optional<float> TotalDamageToPlayer;
  std::optional<UtcTime> FightEndTime;
  protocol::PlayerStateRecord PlayerStateRecord;

  ARFightResult() = default;
  ARFightResult(bool tutorialFight, std::optional<protocol::InvasionInfo> invasionInfo, AlienInstance alienFought,
                AlienFightResult fightResult, protocol::PlayerStateRecord playerStateRecord,
                std::optional<float> totalDamageToAlien = std::nullopt,
                std::optional<float> totalDamageToPlayer = std::nullopt,
                std::optional<UtcTime> fightEndTime = std::nullopt)
      : TutorialFight(tutorialFight),
        InvasionInfo(std::move(invasionInfo)),
        AlienFought(std::move(alienFought)),
        FightResult(fightResult),
        TotalDamageToAlien(totalDamageToAlien),
        TotalDamageToPlayer(totalDamageToPlayer),
        FightEndTime(fightEndTime),
        PlayerStateRecord(std::move(playerStateRecord)) {}
};

void Members(auto& visit, RecordOf<ARFightResult> auto& r) {
  visit("TutorialFight", r.TutorialFight);
  visit("InvasionInfo", r.InvasionInfo);
  visit("AlienFought", r.AlienFought, kRequired);
  visit("FightResult", r.FightResult, kRequired);
  visit("TotalDamageToAlien", r.TotalDamageToAlien);
  visit("TotalDamageToPlayer", r.TotalDamageToPlayer);
  visit("FightEndTime", r.FightEndTime);
  visit("PlayerStateRecord", r.PlayerStateRecord, kRequired);
}
ORBITSNARE_JSON_RECORD(ARFightResult)

}  // namespace protocol
