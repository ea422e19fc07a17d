// The records of the cloud functions' payloads that both sides read, made from their member
// lists.
#include <utility>

#include "protocol/Aliens.h"
#include "protocol/FightReport.h"
#include "protocol/FightStart.h"
#include "protocol/Hubs.h"
#include "protocol/Items.h"
#include "protocol/JsonRecordCodec.h"
#include "protocol/MapUpdate.h"
#include "protocol/MapUpdateAnswer.h"

namespace protocol {

// The id always gets FRIENDLY_ID_TYPE as its type, so callers pass only the id's text. Absent
// instance ids stay absent and do not turn into an empty list.
ItemInfo::ItemInfo(bool stackable, int amount, std::string friendlyID, std::string uniqueID,
                   std::optional<std::vector<int>> instancesIds)
    : Stackable(stackable),
      Amount(amount),
      Id{FRIENDLY_ID_TYPE, std::move(friendlyID)},
      UniqueId(std::move(uniqueID)),
      InstancesIds(std::move(instancesIds)) {}

// A missing factor becomes 1, while a given one is kept, even 0: with hp absent and defense 0, HP
// is 1 and Defense is 0.
AlienScalingSlice::AlienScalingSlice(std::optional<float> hp, std::optional<float> defense, std::optional<float> dph,
                                     std::optional<float> attackAccuracy, std::optional<float> attackFrequency)
    : HP(hp.value_or(1.0f)),
      Defense(defense.value_or(1.0f)),
      DPH(dph.value_or(1.0f)),
      AttackAccuracy(attackAccuracy.value_or(1.0f)),
      AttackFrequency(attackFrequency.value_or(1.0f)) {}

// Describes exactly one item that does not stack: amount 1, an empty unique id and a list holding
// just the given instance, so instance 7 gives {7}. The ammo type and ammo id are stored as
// passed, with no check of one against the other; AmmoFriendlyIdOf gives the id that belongs to a
// type.
ItemInstanceRecord::ItemInstanceRecord(const std::string& friendlyId, int instanceId, InventoryItemType weaponType,
                                       protocol::AmmoType ammoType, std::string ammoFriendlyId)
    : ItemInfo(false, 1, friendlyId, "", std::vector<int>{instanceId}),
      WeaponType(weaponType),
      AmmoType(ammoType),
      AmmoFriendlyID(std::move(ammoFriendlyId)) {}

std::string ItemInstanceRecord::AmmoFriendlyIdOf(protocol::AmmoType ammoType) {
  // There is no default case, so a compiler can warn when a new ammo type is left out. None, and
  // any value without a case, ends at the empty text below.
  switch (ammoType) {
    case protocol::AmmoType::Small_bore: return "ammo_small-bore";
    case protocol::AmmoType::Large_bore: return "ammo_large-bore";
    case protocol::AmmoType::Special: return "ammo_special";
    case protocol::AmmoType::Tank: return "ammo_tank";
    case protocol::AmmoType::None: break;
  }
  return "";
}

ORBITSNARE_JSON_RECORD_CODEC(ItemInfo)
ORBITSNARE_JSON_RECORD_CODEC(AlienScalingSlice)
ORBITSNARE_JSON_RECORD_CODEC(AlienInstance)
ORBITSNARE_JSON_RECORD_CODEC(InvasionInfo)
ORBITSNARE_JSON_RECORD_CODEC(ItemInstanceRecord)
ORBITSNARE_JSON_RECORD_CODEC(PlayerStateRecord)
ORBITSNARE_JSON_RECORD_CODEC(ARFightResult)
ORBITSNARE_JSON_RECORD_CODEC(ARSceneStartData)
ORBITSNARE_JSON_RECORD_CODEC(OnARSceneStartResponse)
ORBITSNARE_JSON_RECORD_CODEC(MapCoordinates)
ORBITSNARE_JSON_RECORD_CODEC(MapUpdateInfo)
ORBITSNARE_JSON_RECORD_CODEC(HubInfo)
ORBITSNARE_JSON_RECORD_CODEC(MapHubUpdateResult)
ORBITSNARE_JSON_RECORD_CODEC(InvadedHubData)
ORBITSNARE_JSON_RECORD_CODEC(OnMapUpdateResponse)

}  // namespace protocol
