#pragma once
// The map's view of the phone's location service: its status, the current coordinates and the GPS
// start. New fixes are handed to the map in the frame they come in.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "maptiles/Coordinates.h"

namespace maptiles {

enum class LocationServiceStatus { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };

const char* LocationServiceStatusName(LocationServiceStatus status);

class LocationManager : public engine::Component {
 public:
  static constexpr double kStartWaitSeconds = 20.0;  // a start still initialising then is left to run

  LocationServiceStatus status() const;
  bool hasLocation() const { return _hasLocation; }
  // The last fix; all zero before the first.
  const Coordinates& currentLocation() const { return _current; }
  // Starts the phone's location service and waits, in real time, until it runs, fails or stops, or
  // kStartWaitSeconds pass.
  engine::Routine StartGPS();

  engine::Event<const Coordinates&> onLocationFix;

 protected:
  void Update() override;

 private:
  bool _hasLocation = false;
  double _lastTimestamp = -1.0;
  Coordinates _current;
};

}  // namespace maptiles
