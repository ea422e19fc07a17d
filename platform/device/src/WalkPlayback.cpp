#include "WalkPlayback.h"

#include <algorithm>
#include <boost/geometry.hpp>
#include <cmath>

namespace device::detail {

namespace {

namespace bg = boost::geometry;
using GeoPoint = bg::model::point<double, 2, bg::cs::geographic<bg::degree>>;

constexpr double kEarthRadiusMetres = 6371000.0;

double Metres(const TrackPoint& a, const TrackPoint& b) {
  return bg::distance(GeoPoint(a.longitude, a.latitude), GeoPoint(b.longitude, b.latitude),
                      bg::strategy::distance::haversine<double>(kEarthRadiusMetres));
}

}  // namespace

WalkPlayback::WalkPlayback(GpxTrack track, std::optional<double> speed, bool loops)
    : _track(std::move(track)), _loops(loops) {
  const bool paced = !speed && _track.HasTimes();
  const double metresPerSecond = speed && *speed > 0 ? *speed : kDefaultSpeed;
  _offsets.push_back(0.0);
  _metres.push_back(0.0);
  for (std::size_t i = 1; i < _track.points.size(); ++i) {
    const double metres = Metres(_track.points[i - 1], _track.points[i]);
    const double step = paced ? *_track.points[i].time - *_track.points[i - 1].time : metres / metresPerSecond;
    _offsets.push_back(_offsets.back() + step);
    _metres.push_back(_metres.back() + metres);
  }
}

double WalkPlayback::MetresAt(double seconds) const {
  const double total = Duration();
  if (total <= 0.0 || seconds <= 0.0) return 0.0;
  double laps = 0.0;
  if (_loops) {
    laps = std::floor(seconds / total);
    seconds -= laps * total;
  } else if (seconds >= total) {
    return _metres.back();
  }
  const auto next = std::upper_bound(_offsets.begin(), _offsets.end(), seconds);
  const std::size_t i = static_cast<std::size_t>(next - _offsets.begin());
  if (i >= _offsets.size()) return (laps + 1.0) * _metres.back();
  const double span = _offsets[i] - _offsets[i - 1];
  const double f = span > 0 ? (seconds - _offsets[i - 1]) / span : 1.0;
  return laps * _metres.back() + _metres[i - 1] + (_metres[i] - _metres[i - 1]) * f;
}

TrackPoint WalkPlayback::At(double seconds) const {
  const double total = Duration();
  if (total <= 0.0) return _track.points.back();
  if (_loops) seconds = std::fmod(std::max(0.0, seconds), total);
  if (seconds >= total) return _track.points.back();
  if (seconds <= 0.0) return _track.points.front();
  const auto next = std::upper_bound(_offsets.begin(), _offsets.end(), seconds);
  const std::size_t i = static_cast<std::size_t>(next - _offsets.begin());
  const TrackPoint& a = _track.points[i - 1];
  const TrackPoint& b = _track.points[i];
  const double span = _offsets[i] - _offsets[i - 1];
  const double f = span > 0 ? (seconds - _offsets[i - 1]) / span : 1.0;
  TrackPoint p;
  p.latitude = a.latitude + (b.latitude - a.latitude) * f;
  p.longitude = a.longitude + (b.longitude - a.longitude) * f;
  p.altitude = a.altitude + (b.altitude - a.altitude) * f;
  return p;
}

}  // namespace device::detail
