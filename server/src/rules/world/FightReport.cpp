#include "rules/world/FightReport.h"

#include "rules/common/Params.h"
#include "rules/common/RuleError.h"

namespace server::rules::world {

namespace {

constexpr const char* kWhat = "ARFightResult";
constexpr std::size_t kMaxUsed = 64;
constexpr double kMaxNumber = 1e9;

UsedInstance ReadUsedInstance(const json& value, const std::string& what) {
  RequireObject(value, what);
  const ItemReference item = ReadItemReference(RequireMember(value, "ItemInfo", what), what + ".ItemInfo");
  if (item.instanceIds.size() != 1)
    throw BadInput("\"" + what + ".ItemInfo.InstancesIds\" must hold the one instance used");
  UsedInstance used;
  used.friendlyId = *item.friendlyId;
  used.instanceId = item.instanceIds.front();
  used.weaponType = EnumMember<protocol::InventoryItemType>(value, "WeaponType", what);
  EnumMember(value, "AmmoType", what, std::optional(protocol::AmmoType::None));
  if (const json* ammo = FindMember(value, "AmmoFriendlyID"); ammo && !ammo->is_null() && !ammo->is_string())
    throw BadInput("\"" + what + ".AmmoFriendlyID\" must be a text");
  used.usages = IntMember(value, "Usages", what, 0, 1'000'000, 0);
  used.chargeUsed = IntMember(value, "ChargeUsed", what, 0, 1'000'000, 0);
  if (const json* taken = FindMember(value, "ShieldDurabilityTaken"); taken && !taken->is_null())
    used.shieldDurabilityTaken = ReadNumber(*taken, what + ".ShieldDurabilityTaken", 0.0, kMaxNumber);
  return used;
}

}  // namespace

FightReport ReadFightReport(const json& param) {
  RequireObject(param, kWhat);
  FightReport report;
  report.tutorialFight = BoolMember(param, "TutorialFight", kWhat, false);
  ReadInvasionHub(FindMember(param, "InvasionInfo"), "ARFightResult.InvasionInfo");
  report.alien = ReadAlienRef(RequireMember(param, "AlienFought", kWhat), "ARFightResult.AlienFought");
  report.result = EnumMember<FightResult>(param, "FightResult", kWhat);

  const std::string recordWhat = "ARFightResult.PlayerStateRecord";
  const json& record = RequireObject(RequireMember(param, "PlayerStateRecord", kWhat), recordWhat);
  report.health = ReadNumber(RequireMember(record, "CurrentPlayerHealthRecord", recordWhat),
                             recordWhat + ".CurrentPlayerHealthRecord", -kMaxNumber, kMaxNumber);
  if (const json* resources = FindMember(record, "UsedResources"); resources && !resources->is_null()) {
    RequireArray(*resources, recordWhat + ".UsedResources", kMaxUsed);
    for (std::size_t i = 0; i < resources->size(); ++i) {
      const auto item = ReadItemReference((*resources)[i], recordWhat + ".UsedResources[" + std::to_string(i) + "]");
      if (item.amount > 0) report.resources.push_back({*item.friendlyId, item.amount});
    }
  }
  if (const json* instances = FindMember(record, "UsedItemInstance"); instances && !instances->is_null()) {
    RequireArray(*instances, recordWhat + ".UsedItemInstance", kMaxUsed);
    for (std::size_t i = 0; i < instances->size(); ++i)
      report.instances.push_back(
          ReadUsedInstance((*instances)[i], recordWhat + ".UsedItemInstance[" + std::to_string(i) + "]"));
  }
  return report;
}

}  // namespace server::rules::world
