/*
 * Turns a latitude and longitude into geohash text, turns such text back into the cell it covers,
 * and measures the distance between two points on a sphere. Encoding and decoding both start from
 * the whole-world cell and halve it one bit at a time, longitude first and then in turns, so a
 * change to the order in one must be made in the other. Refused input gives nullopt, and the
 * reason is written only if the caller passed an error string.
 */
#include "protocol/Geohash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace protocol {

namespace {

// An odd count, so one character starts with a longitude bit and the next with a latitude bit.
// This is why longitudeBit is declared outside the character loops and not reset in them.
constexpr int kBitsPerCharacter = 5;

// Upper-case letters are folded first, so both cases decode alike. The result is the position in
// the alphabet, or -1 for a character not in it.
int CharacterValue(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const auto index = kGeohashAlphabet.find(c);
  return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

// Keeps the half of [min, max] that holds value; true for the upper half.
bool Halve(double value, double& min, double& max) {
  const double mid = (min + max) / 2.0;
  // A value on the midline goes to the upper half: longitude 0 in [-180, 180] gives true and
  // leaves [0, 180].
  if (value >= mid) {
    min = mid;
    return true;
  }
  max = mid;
  return false;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

template <class T>
std::optional<T> Refused(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> EncodeGeohash(const GeoPoint& point, int precision, std::string* error) {
  // The test is a negated "in range" so that NaN, for which both comparisons are false, is refused
  // too.
  if (!(point.latitude >= -90.0 && point.latitude <= 90.0))
    return Refused<std::string>(error, "latitude must be between -90 and 90 degrees");
  if (!(point.longitude >= -180.0 && point.longitude <= 180.0))
    return Refused<std::string>(error, "longitude must be between -180 and 180 degrees");
  if (precision < 1 || precision > kGeohashMaxPrecision)
    return Refused<std::string>(error, "precision must be between 1 and 12 characters");
  GeohashCell cell{-90.0, 90.0, -180.0, 180.0};
  std::string hash;
  bool longitudeBit = true;
  while (static_cast<int>(hash.size()) < precision) {
    int value = 0;
    for (int bit = 0; bit < kBitsPerCharacter; ++bit) {
      const bool upper = longitudeBit ? Halve(point.longitude, cell.minLongitude, cell.maxLongitude)
                                      : Halve(point.latitude, cell.minLatitude, cell.maxLatitude);
      // The first bit ends up highest. For latitude 0, longitude 0 the first five bits are 1, 1,
      // 0, 0, 0, which makes 24, the index into the alphabet.
      value = value * 2 + (upper ? 1 : 0);
      longitudeBit = !longitudeBit;
    }
    hash += kGeohashAlphabet[static_cast<std::size_t>(value)];
  }
  return hash;
}

std::optional<GeohashCell> DecodeGeohash(std::string_view hash, std::string* error) {
  if (hash.empty()) return Refused<GeohashCell>(error, "the geohash is empty");
  GeohashCell cell{-90.0, 90.0, -180.0, 180.0};
  bool longitudeBit = true;
  for (const char c : hash) {
    const int value = CharacterValue(c);
    if (value < 0) {
      if (error) *error = "'" + std::string(1, c) + "' is not a geohash character";
      return std::nullopt;
    }
    // Bits are taken from the highest down, the order in which EncodeGeohash put them in: 24 is
    // read as 1, 1, 0, 0, 0.
    for (int bit = kBitsPerCharacter - 1; bit >= 0; --bit) {
      const bool upper = ((value >> bit) & 1) != 0;
      double& min = longitudeBit ? cell.minLongitude : cell.minLatitude;
      double& max = longitudeBit ? cell.maxLongitude : cell.maxLatitude;
      (upper ? min : max) = (min + max) / 2.0;
      longitudeBit = !longitudeBit;
    }
  }
  return cell;
}

double GreatCircleMetres(const GeoPoint& a, const GeoPoint& b) {
  const double lat1 = Radians(a.latitude);
  const double lat2 = Radians(b.latitude);
  const double sinHalfLat = std::sin((lat2 - lat1) / 2.0);
  // A difference across the date line needs no wrapping: from 179 to -179 it is -358 degrees, and
  // the squared sine of its half equals that for 2 degrees.
  const double sinHalfLon = std::sin(Radians(b.longitude - a.longitude) / 2.0);
  // Rounding can push h a hair past 1 for antipodal points; the square roots need it in [0, 1].
  const double h = std::clamp(sinHalfLat * sinHalfLat + std::cos(lat1) * std::cos(lat2) * sinHalfLon * sinHalfLon,
                              0.0, 1.0);
  // The haversine formula: twice the arc tangent is the angle between the points in radians, from
  // 0 for equal points to pi for opposite ones, and the radius turns it into metres.
  return 2.0 * std::atan2(std::sqrt(h), std::sqrt(1.0 - h)) * kEarthRadiusMetres;
}

}  // namespace protocol
