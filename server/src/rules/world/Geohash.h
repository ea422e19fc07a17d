#pragma once
// Hub IDs are the contract's geohash of the hub's point at 8 characters, as the client makes them;
// distances on the globe check that a player is near what they report.
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Geohash.h"

namespace server::rules::world {

using GeoPoint = protocol::GeoPoint;
using protocol::kHubIdPrecision;

// None for a point off the globe or a precision outside 1..12.
using protocol::EncodeGeohash;
// The centre of the hash's cell; none for an empty text, one longer than 12 characters or one with
// a character outside the (lower-case) alphabet: the service takes only the form the client sends.
std::optional<GeoPoint> GeohashCentre(std::string_view hash);
bool IsHubId(std::string_view text);  // 8 characters of the alphabet

// Great-circle distance in metres.
double DistanceMetres(const GeoPoint& a, const GeoPoint& b);

}  // namespace server::rules::world
