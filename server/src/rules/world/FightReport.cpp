#include "rules/world/FightReport.h"

#include "protocol/FightReport.h"
#include "protocol/FloatText.h"
#include "rules/common/Params.h"
#include "rules/common/Payload.h"

namespace server::rules::world {

namespace {

constexpr const char* kWhat = "ARFightResult";
constexpr std::size_t kMaxUsed = 64;
constexpr double kMaxNumber = 1e9;
constexpr int kMaxCount = 1'000'000;

// The client keeps these numbers as floats; the rules take the number each one's text says, not
// the float's binary digits.
double Within(float value, const std::string& what, double min, double max) {
  const double number = protocol::AsWritten(value);
  Check(checkedjson::NumberFault(json(number), min, max), what);
  return number;
}

int Count(int value, const std::string& what) {
  Check(checkedjson::WholeNumberFault(json(value), 0, kMaxCount), what);
  return value;
}


UsedInstance CheckUsedInstance(const protocol::ItemInstanceRecord& sent, const std::string& what) {
  const ItemReference item = CheckItemReference(sent.ItemInfo, what + ".ItemInfo");
  if (item.instanceIds.size() != 1)
    Refuse(what + ".ItemInfo.InstancesIds", "must hold the one instance used");
  UsedInstance used;
  used.friendlyId = *item.friendlyId;
  used.instanceId = item.instanceIds.front();
  used.weaponType = sent.WeaponType;
  used.usages = Count(sent.Usages, what + ".Usages");
  used.chargeUsed = Count(sent.ChargeUsed, what + ".ChargeUsed");
  used.shieldDurabilityTaken = Within(sent.ShieldDurabilityTaken, what + ".ShieldDurabilityTaken", 0.0, kMaxNumber);
  return used;
}

}  // namespace

FightReport ReadFightReport(const json& param) {
  const auto sent = ReadPayload<protocol::ARFightResult>(param, kWhat);
  FightReport report;
  report.tutorialFight = sent.TutorialFight;
  if (sent.InvasionInfo) CheckInvasionHub(*sent.InvasionInfo, "ARFightResult.InvasionInfo");
  report.alien = CheckAlienRef(sent.AlienFought, "ARFightResult.AlienFought");
  report.result = sent.FightResult;

  const std::string recordWhat = "ARFightResult.PlayerStateRecord";
  const protocol::PlayerStateRecord& record = sent.PlayerStateRecord;
  report.health = Within(record.CurrentPlayerHealthRecord, recordWhat + ".CurrentPlayerHealthRecord", -kMaxNumber,
                         kMaxNumber);
  Check(checkedjson::CountFault(record.UsedResources.size(), kMaxUsed), recordWhat + ".UsedResources");
  for (std::size_t i = 0; i < record.UsedResources.size(); ++i) {
    const auto item =
        CheckItemReference(record.UsedResources[i], recordWhat + ".UsedResources[" + std::to_string(i) + "]");
    if (item.amount > 0) report.resources.push_back({*item.friendlyId, item.amount});
  }
  Check(checkedjson::CountFault(record.UsedItemInstance.size(), kMaxUsed), recordWhat + ".UsedItemInstance");
  for (std::size_t i = 0; i < record.UsedItemInstance.size(); ++i)
    report.instances.push_back(
        CheckUsedInstance(record.UsedItemInstance[i], recordWhat + ".UsedItemInstance[" + std::to_string(i) + "]"));
  return report;
}

}  // namespace server::rules::world
