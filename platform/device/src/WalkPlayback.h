#pragma once
// Where a walker along a track is after some seconds: at the track's own pace (its timestamps) or
// at a fixed speed, between points by straight interpolation; at the end it stays, or starts over.
// It also tells how far the walker has gone along the track, laps included.
#include <optional>
#include <vector>

#include "device/GpxTrack.h"

namespace device::detail {

class WalkPlayback {
 public:
  static constexpr double kDefaultSpeed = 1.4;  // metres per second, a walker's pace

  WalkPlayback(GpxTrack track, std::optional<double> speed, bool loops);

  TrackPoint At(double seconds) const;
  // Metres walked along the track after that many seconds.
  double MetresAt(double seconds) const;
  double Duration() const { return _offsets.back(); }
  // Whether a walker who does not start over stands at the last point by then.
  bool EndedAt(double seconds) const { return !_loops && seconds >= Duration(); }

 private:
  GpxTrack _track;
  std::vector<double> _offsets;  // seconds from the start at which each point is reached
  std::vector<double> _metres;   // metres along the track from the start to each point
  bool _loops;
};

}  // namespace device::detail
