#include "rules/world/InvasionRewards.h"

#include <algorithm>
#include <vector>

#include "rules/world/Drops.h"
#include "rules/world/WorldTitleData.h"

namespace server::rules::world {

void PayInvasion(CloudFunctionContext& context, LevellingPart& levelling, const JoinedInvasion& invasion) {
  if (invasion.aliensDefeated <= 0) return;
  levelling.AddExperience(static_cast<long long>(invasion.aliensDefeated) * AlienXp::Of(context.Title()).ForKill(3));
  std::vector<protocol::ItemInfo> obtained;
  for (int i = 0; i < std::min(invasion.aliensDefeated, kMaxInvasionDrops); ++i)
    if (auto drop = GrantDrop(context)) obtained.push_back(std::move(*drop));
  levelling.AddReward(obtained);
}

}  // namespace server::rules::world
