#pragma once
// A walk recorded as a GPX track: its points in order, each with its position and, when the file
// has one, its time. Read with a real XML parser; a file that is missing, malformed or holds fewer
// than two points is an error that names the file.
#include <optional>
#include <string>
#include <vector>

namespace device {

struct TrackPoint {
  double latitude = 0.0;
  double longitude = 0.0;
  double altitude = 0.0;
  std::optional<double> time;  // seconds since the Unix epoch, UTC
};

struct GpxTrack {
  std::vector<TrackPoint> points;
  // Every point has a time and the times never go back, so the walk can keep the track's pace.
  bool HasTimes() const;
};

struct GpxResult {
  std::optional<GpxTrack> track;
  std::string error;
};

GpxResult LoadGpxFile(const std::string& path);
GpxResult ParseGpx(const std::string& text, const std::string& origin);

}  // namespace device
