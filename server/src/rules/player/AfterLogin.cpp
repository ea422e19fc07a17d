// "OnAfterLogin": the player's read-only data at every login, after the lazy upkeep that waits for
// a login (a new account's seed, the fitness day, the weapons' charge as of now), and the newer
// released version when the client is older.
#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/NewAccount.h"
#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/player/FitnessDays.h"
#include "rules/player/PlayerFunctions.h"
#include "rules/player/Versions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

void RechargeWeapons(CloudFunctionContext& context) {
  auto& player = context.Player();
  for (auto instance : player.Instances()) {
    const auto item = FindCatalogItem(context.Title(), instance.friendlyId);
    if (!item || item->kind != ItemKind::Chargeable) continue;
    const InstanceRecord before = instance;
    BringChargeUpToNow(instance, *item, context.Now());
    if (instance.chargePoints != before.chargePoints || instance.timeEnd != before.timeEnd)
      player.UpdateInstance(instance);
  }
}

json AfterLogin(CloudFunctionContext& context) {
  const json& parameter = context.Parameter();
  if (!parameter.is_string() || !IsVersionText(parameter.get<std::string>()))
    throw BadInput("the parameter must be the application's version text, e.g. \"1.4.2\"");
  const std::string version = parameter.get<std::string>();

  EnsureSeeded(context);
  FitnessDays fitness(context);
  fitness.RollOver();
  fitness.Save();
  RechargeWeapons(context);

  json readOnly = json::object();
  for (const char* key : keys::kAll)
    if (const auto record = context.Player().ReadOnlyData(key)) readOnly[key] = record->value;

  const std::string& latest = context.LatestReleasedVersion();
  const bool outdated = !latest.empty() && IsOlderVersion(version, latest);
  return {{"ReadOnlyData", readOnly}, {"UpdatedReleaseVersion", outdated ? json(latest) : json(nullptr)}};
}

}  // namespace

void RegisterAfterLogin(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::OnAfterLogin.name, Rule(AfterLogin));
}

}  // namespace server::rules
