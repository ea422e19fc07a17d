#include "Scripts/Misc/LocationHelpers.h"

#include <cmath>

#include "Scripts/Core/Utils/InvariantNumber.h"
#include "engine/Log.h"
#include "protocol/Geohash.h"

namespace game {

namespace {

// To one decimal, ties to even (the default rounding mode).
double RoundToTenth(double value) { return std::nearbyint(value * 10.0) / 10.0; }

// A topic number in one form on every device: "46", "46.1", "-0.3". A sum of tenths is rounded
// again, or 0.2 + 0.1 would read "0.30000000000000004" and name a topic nobody sends to.
std::string TopicNumber(double value) {
  const double tenth = RoundToTenth(value);
  return ToInvariantText(tenth == 0.0 ? 0.0 : tenth);  // no "-0"
}

}  // namespace

double LocationHelpers::HaversineEarthDistanceCalculation(const glm::dvec2& point1, const glm::dvec2& point2) {
  return protocol::GreatCircleMetres({point1.y, point1.x}, {point2.y, point2.x});
}

std::vector<std::string> LocationHelpers::CreateTopicsBasedOnLocation(double latitude, double longitude) {
  if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
    engine::Log::Error("[Subscribing to topics] No topics for the position " + ToInvariantText(latitude) + ", " +
                       ToInvariantText(longitude) + ": it is not on the globe");
    return {};
  }
  const double la = RoundToTenth(latitude);
  const double lo = RoundToTenth(longitude);
  std::vector<std::string> topics{
      "lat" + TopicNumber(la),        "lat" + TopicNumber(la + 0.1),  "long" + TopicNumber(lo - 0.1),
      "long" + TopicNumber(lo),       "long" + TopicNumber(lo + 0.1),
  };
  engine::Log::Info("[Subscribing to topics] Topics subscribed: ");
  for (const auto& topic : topics) engine::Log::Info(topic);
  return topics;
}

}  // namespace game
