#pragma once
// The phone's location service as the app drives it: started, it initialises for the profile's
// frames and then runs, or fails when the user switched location off, fine location is not granted
// or the profile says so. While it runs it reports fixes: the profile's fixed point once, or the
// profile's GPX walk, a fix a second while the walker moves.
#include <optional>

#include "device/GpxTrack.h"
#include "engine/Event.h"

namespace device {

struct LocationFix {
  double latitude = 0.0;   // degrees
  double longitude = 0.0;  // degrees
  double altitude = 0.0;   // metres above sea level
  double timestamp = 0.0;  // seconds since the Unix epoch, UTC, on the engine's clock
};

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

const char* LocationServiceStatusName(LocationServiceStatus status);

class LocationService {
 public:
  LocationService() = delete;

  static bool isEnabledByUser();
  // The user flips the switch in the phone's settings; switching off fails a running service.
  static void SetEnabledByUser(bool enabled);
  static void Start();  // nothing while initialising or running
  static void Stop();
  static LocationServiceStatus status();
  // The last fix since the service last started running; none before the first.
  static std::optional<LocationFix> lastData();
  // The phone walks the track from now on (from its first point; speed in metres per second, none:
  // the track's own timestamps), instead of the profile's fixed point or walk.
  static void Walk(GpxTrack track, std::optional<double> speed, bool loops);
  // Raised in the input phase of the frame the fix comes in.
  static engine::Event<const LocationFix&>& OnLocationChanged();
};

}  // namespace device
