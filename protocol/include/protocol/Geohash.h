#pragma once
// Standard base-32 geohash, as the client names hubs and the service checks them: bits alternate
// longitude then latitude, each halving its range, five bits a character of the alphabet below. A
// point on a halving line goes to the upper half, so every cell holds its lower edges. Distances on
// the globe are great-circle metres.
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

struct GeoPoint {
  double latitude = 0.0;
  double longitude = 0.0;
};

struct GeohashCell {
  double minLatitude = 0.0;
  double maxLatitude = 0.0;
  double minLongitude = 0.0;
  double maxLongitude = 0.0;

  GeoPoint Centre() const { return {(minLatitude + maxLatitude) / 2.0, (minLongitude + maxLongitude) / 2.0}; }
};

inline constexpr std::string_view kGeohashAlphabet = "0123456789bcdefghjkmnpqrstuvwxyz";
inline constexpr int kGeohashMaxPrecision = 12;
// A hub's ID is the geohash of its point at this precision.
inline constexpr int kHubIdPrecision = 8;
inline constexpr double kEarthRadiusMetres = 6'371'000.0;

// None, with the reason in error when given, for a point off the globe or a precision outside 1..12.
std::optional<std::string> EncodeGeohash(const GeoPoint& point, int precision, std::string* error = nullptr);
// Either letter case. None, with the reason in error when given, for an empty text or one with a
// character outside the alphabet.
std::optional<GeohashCell> DecodeGeohash(std::string_view hash, std::string* error = nullptr);

// Great-circle (haversine) distance in metres, in double precision throughout: in single precision
// a walker's steps of a metre or two drown in rounding.
double GreatCircleMetres(const GeoPoint& a, const GeoPoint& b);

}  // namespace protocol
