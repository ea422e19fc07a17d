#include "rules/world/WorldParams.h"

#include "rules/common/Params.h"
#include "rules/common/Payload.h"

namespace server::rules::world {

namespace {

constexpr std::size_t kMaxFriendlyId = 128;
constexpr int kMaxAliensRemain = 1'000'000;

std::string Path(std::string_view what, std::string_view member) { return checkedjson::MemberPath(what, member); }

}  // namespace

GeoPoint PointOf(const protocol::MapCoordinates& coordinates) {
  GeoPoint point;
  point.latitude = coordinates.latitude;
  point.longitude = coordinates.longitude;
  return point;
}

GeoPoint ReadCoordinates(const json& value, std::string_view what) {
  return PointOf(ReadPayload<protocol::MapCoordinates>(value, what));
}

const std::string& CheckHubId(const std::string& id, std::string_view what) {
  if (!IsHubId(id)) Refuse(what, "must be a hub ID: the 8 characters of a geohash");
  return id;
}

std::string ReadHubId(const json& value, std::string_view what) {
  if (!value.is_string()) CheckHubId("", what);
  return CheckHubId(value.get<std::string>(), what);
}

AlienRef CheckAlienRef(const protocol::AlienInstance& alien, std::string_view what) {
  Check(checkedjson::NonEmptyTextFault(json(alien.FriendlyId), kMaxFriendlyId), Path(what, "FriendlyId"));
  return {alien.InstanceId, alien.FriendlyId};
}

AlienRef ReadAlienRef(const json& value, std::string_view what) {
  return CheckAlienRef(ReadPayload<protocol::AlienInstance>(value, what), what);
}

std::string CheckInvasionHub(const protocol::InvasionInfo& invasion, std::string_view what) {
  Check(checkedjson::WholeNumberFault(json(invasion.InvasionAliensRemain), -kMaxAliensRemain, kMaxAliensRemain),
        Path(what, "InvasionAliensRemain"));
  return CheckHubId(invasion.HubInvasionId, Path(what, "HubInvasionId"));
}

}  // namespace server::rules::world
