#include "rules/world/Geohash.h"

#include <algorithm>

namespace server::rules::world {

std::optional<GeoPoint> GeohashCentre(std::string_view hash) {
  const bool canonical = hash.size() <= static_cast<std::size_t>(protocol::kGeohashMaxPrecision) &&
                         std::none_of(hash.begin(), hash.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!canonical) return std::nullopt;
  const auto cell = protocol::DecodeGeohash(hash);
  if (!cell) return std::nullopt;
  return cell->Centre();
}

bool IsHubId(std::string_view text) { return text.size() == kHubIdPrecision && GeohashCentre(text).has_value(); }

double DistanceMetres(const GeoPoint& a, const GeoPoint& b) { return protocol::GreatCircleMetres(a, b); }

}  // namespace server::rules::world
