#include "device/LocationService.h"

#include "DeviceState.h"
#include "engine/Time.h"

namespace device {

const char* LocationServiceStatusName(LocationServiceStatus status) {
  switch (status) {
    case LocationServiceStatus::Stopped:
      return "Stopped";
    case LocationServiceStatus::Initializing:
      return "Initializing";
    case LocationServiceStatus::Running:
      return "Running";
    case LocationServiceStatus::Failed:
      return "Failed";
  }
  return "Unknown";
}

bool LocationService::isEnabledByUser() { return detail::State().location.enabledByUser(); }
void LocationService::SetEnabledByUser(bool enabled) { detail::State().location.SetEnabledByUser(enabled); }
void LocationService::Start() { detail::State().location.Start(engine::Time::frameCount()); }
void LocationService::Stop() { detail::State().location.Stop(); }
LocationServiceStatus LocationService::status() { return detail::State().location.status(); }
std::optional<LocationFix> LocationService::lastData() { return detail::State().location.lastFix(); }
void LocationService::Walk(GpxTrack track, std::optional<double> speed, bool loops) {
  detail::State().location.Walk(std::move(track), speed, loops, engine::Time::unscaledTime());
}
engine::Event<const LocationFix&>& LocationService::OnLocationChanged() { return detail::State().location.locationChanged; }

}  // namespace device
