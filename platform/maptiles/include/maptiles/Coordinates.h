#pragma once
// A point on Earth as the map package gives it: degrees, metres above sea level and the time of the
// fix it came from (seconds since the Unix epoch, UTC; 0 for map data).
namespace maptiles {

struct Coordinates {
  double latitude = 0.0;
  double longitude = 0.0;
  double altitude = 0.0;
  double timestampLastUpdate = 0.0;
};

}  // namespace maptiles
