#include "device/GpxTrack.h"

#include <pugixml.hpp>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace device {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
constexpr std::size_t kMaxPoints = 200000;

// "2027-01-01T10:00:00Z", optionally with fractions of a second.
std::optional<double> ParseIsoUtc(const std::string& text) {
  std::tm tm{};
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &consumed) != 6)
    return std::nullopt;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour < 0 || tm.tm_hour > 23 ||
      tm.tm_min < 0 || tm.tm_min > 59 || tm.tm_sec < 0 || tm.tm_sec > 60 || tm.tm_year < 0)
    return std::nullopt;
  // The fraction digit by digit: past a nanosecond they change nothing, however many there are.
  double fraction = 0.0;
  std::size_t at = static_cast<std::size_t>(consumed);
  if (at < text.size() && text[at] == '.') {
    double unit = 0.1;
    for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, unit /= 10)
      if (unit >= 1e-9) fraction += (text[at] - '0') * unit;
  }
  if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return static_cast<double>(timegm(&tm)) + fraction;
}

GpxResult Failure(const std::string& origin, const std::string& why) { return {std::nullopt, origin + ": " + why}; }

}  // namespace

bool GpxTrack::HasTimes() const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].time) return false;
    if (i > 0 && *points[i].time < *points[i - 1].time) return false;
  }
  return !points.empty();
}

GpxResult ParseGpx(const std::string& text, const std::string& origin) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) return Failure(origin, std::string("not a GPX file: ") + parsed.description() + " at byte " +
                                          std::to_string(parsed.offset));
  const pugi::xml_node gpx = doc.child("gpx");
  if (!gpx) return Failure(origin, "not a GPX file: its root is not <gpx>");
  GpxTrack track;
  for (const pugi::xml_node trk : gpx.children("trk"))
    for (const pugi::xml_node segment : trk.children("trkseg"))
      for (const pugi::xml_node point : segment.children("trkpt")) {
        if (track.points.size() >= kMaxPoints)
          return Failure(origin, "more than " + std::to_string(kMaxPoints) + " track points");
        const pugi::xml_attribute lat = point.attribute("lat");
        const pugi::xml_attribute lon = point.attribute("lon");
        TrackPoint p;
        p.latitude = lat.as_double(NAN);
        p.longitude = lon.as_double(NAN);
        const std::size_t index = track.points.size();
        if (!lat || !lon || !(std::abs(p.latitude) <= 90.0) || !(std::abs(p.longitude) <= 180.0))
          return Failure(origin, "track point " + std::to_string(index) + " lacks a valid lat and lon");
        p.altitude = point.child("ele").text().as_double(0.0);
        if (!std::isfinite(p.altitude))
          return Failure(origin, "track point " + std::to_string(index) + " has an elevation that is not a finite number");
        if (const pugi::xml_node time = point.child("time")) {
          p.time = ParseIsoUtc(time.text().as_string());
          if (!p.time) return Failure(origin, "track point " + std::to_string(index) + " has a time that is not ISO 8601 UTC");
        }
        track.points.push_back(p);
      }
  if (track.points.size() < 2) return Failure(origin, "a walk needs at least two track points");
  return {std::move(track), {}};
}

GpxResult LoadGpxFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Failure(path, "cannot read the file: " + ec.message());
  if (size > kMaxFileBytes) return Failure(path, "the file is larger than 16 MiB");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return Failure(path, "cannot read the file");
  return ParseGpx(text.str(), path);
}

}  // namespace device
