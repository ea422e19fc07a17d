#include "rules/WorldRules.h"

#include "rules/common/RuleError.h"
#include "rules/world/WorldFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server {

void RegisterWorldRules(CloudFunctionRegistry& registry) {
  using rules::Rule;
  namespace world = rules::world;
  registry.Register(protocol::fn::OnMapUpdate.name, Rule(world::OnMapUpdate));
  registry.Register(protocol::fn::OnHubVisited.name, Rule(world::OnHubVisited));
  registry.Register(protocol::fn::OnHubAlienOffload.name, Rule(world::OnHubAlienOffload));
  registry.Register(protocol::fn::OnHubInvasionStart.name, Rule(world::OnHubInvasionStart));
  registry.Register(protocol::fn::GetRewardForInvasion.name, Rule(world::GetRewardForInvasion));
  registry.Register(protocol::fn::OnARSceneStart.name, Rule(world::OnARSceneStart));
  registry.Register(protocol::fn::OnARFightStart.name, Rule(world::OnARFightStart));
  registry.Register(protocol::fn::OnARSceneEnd.name, Rule(world::OnARSceneEnd));
  registry.Register(protocol::fn::StartHubAttackTESTFUNCTION.name,
                    Rule(world::StartHubAttackTestFunction, /*developmentOnly=*/true));
}

}  // namespace server
