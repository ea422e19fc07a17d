/*
 * Turns readings of the device's location service into onLocationFix events, at most one for each
 * call of Update.
 */
#include "maptiles/LocationManager.h"

#include "device/LocationService.h"
#include "engine/Time.h"

namespace maptiles {

const char* LocationServiceStatusName(LocationServiceStatus status) {
  return device::LocationServiceStatusName(static_cast<device::LocationServiceStatus>(status));
}

LocationServiceStatus LocationManager::status() const {
  return static_cast<LocationServiceStatus>(device::LocationService::status());
}

engine::Routine LocationManager::StartGPS() {
  device::LocationService::Start();
  const double until = engine::Time::realtimeSinceStartup() + kStartWaitSeconds;
  // The wait ends when the service leaves Initializing or the deadline passes, so a caller has to
  // look at status() afterwards.
  co_await engine::WaitWhile{[until] {
    return device::LocationService::status() == device::LocationServiceStatus::Initializing &&
           engine::Time::realtimeSinceStartup() < until;
  }};
}

void LocationManager::Update() {
  const auto fix = device::LocationService::lastData();
  // The timestamp tells a new reading from one already announced.
  if (!fix || fix->timestamp == _lastTimestamp) return;
  _lastTimestamp = fix->timestamp;
  _current = {fix->latitude, fix->longitude, fix->altitude, fix->timestamp};
  _hasLocation = true;
  onLocationFix.Invoke(_current);
}

}  // namespace maptiles
