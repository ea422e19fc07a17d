#include "rules/common/Aliens.h"

#include <algorithm>

#include "rules/common/PlayerKeys.h"
#include "protocol/DataKeys.h"

namespace server::rules {

using json = nlohmann::json;

namespace {

constexpr const char* kNextAlienInstanceId = "NextAlienInstanceId";

}  // namespace

std::vector<AlienKind> AlienKinds(const TitleStore& title) {
  std::vector<AlienKind> out;
  const auto data = title.Data(protocol::title_data::kAlienData);
  if (!data || !data->is_object() || !data->contains("Aliens") || !(*data)["Aliens"].is_array()) return out;
  for (const auto& alien : (*data)["Aliens"]) {
    if (!alien.is_object()) continue;
    const auto id = alien.find("FriendlyId");
    const auto tier = alien.find("AlienTier");
    if (id == alien.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) continue;
    if (tier == alien.end() || !tier->is_number_integer() || *tier < 1 || *tier > 3) continue;
    const auto scaling = alien.find("Scaling");
    out.push_back({id->get<std::string>(), tier->get<int>(),
                   scaling != alien.end() && scaling->is_number_integer() ? std::clamp(scaling->get<int>(), 0, 3) : 0});
  }
  return out;
}

std::optional<AlienKind> FindAlienKind(const TitleStore& title, const std::string& friendlyId) {
  for (auto& kind : AlienKinds(title))
    if (kind.friendlyId == friendlyId) return kind;
  return std::nullopt;
}

int NewAlienInstanceId(PlayerStore& player) {
  const auto stored = player.State(kNextAlienInstanceId);
  int next = stored && stored->is_number_integer() ? std::max(1, stored->get<int>()) : 1;
  // The counter starts above the bag of an account that had aliens before it; from then on every
  // alien's ID comes from it.
  if (!stored)
    for (const auto& alien : ReadKey(player, keys::kCaughtAliens))
      if (alien.is_object() && alien.contains("InstanceId") && alien["InstanceId"].is_number_integer())
        next = std::max(next, alien["InstanceId"].get<int>() + 1);
  player.SetState(kNextAlienInstanceId, next + 1);
  return next;
}

json AlienInstanceJson(int instanceId, const std::string& friendlyId, const json& scaling) {
  return {{"InstanceId", instanceId}, {"FriendlyId", friendlyId}, {"ScalingValues", scaling}};
}

}  // namespace server::rules
