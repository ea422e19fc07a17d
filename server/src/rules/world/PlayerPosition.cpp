#include "rules/world/PlayerPosition.h"

#include <cmath>

#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Times.h"

namespace server::rules::world {

using json = nlohmann::json;

namespace {

constexpr const char* kPositionKey = "Position";

}  // namespace

std::optional<Position> LastPosition(const PlayerStore& player) {
  const json stored = ReadState(player, kPositionKey, json::object());
  const auto latitude = stored.find("Latitude"), longitude = stored.find("Longitude"), at = stored.find("Time");
  if (latitude == stored.end() || !latitude->is_number() || longitude == stored.end() || !longitude->is_number() ||
      at == stored.end() || !at->is_string())
    return std::nullopt;
  const auto time = protocol::ParseIsoDateTime(at->get<std::string>());
  if (!time) return std::nullopt;
  return Position{{latitude->get<double>(), longitude->get<double>()}, *time};
}

void RecordPosition(PlayerStore& player, const GeoPoint& point, UtcTime at) {
  player.SetState(kPositionKey, {{"Latitude", point.latitude}, {"Longitude", point.longitude}, {"Time", protocol::FormatIsoDateTime(at)}});
}

void CheckWithinReach(const PlayerStore& player, const GeoPoint& place, std::string_view what) {
  const auto position = LastPosition(player);
  if (!position) return;
  const double distance = DistanceMetres(position->point, place);
  if (distance > kHubReachMetres)
    throw BadInput(std::string(what) + " is " + std::to_string(static_cast<long long>(std::lround(distance))) +
                   " m from the player's last reported position; it must be within " +
                   std::to_string(static_cast<int>(kHubReachMetres)) + " m");
}

}  // namespace server::rules::world
