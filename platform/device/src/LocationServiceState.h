#pragma once
// The location service during one run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "WalkPlayback.h"
#include "device/DeviceProfile.h"
#include "device/LocationService.h"

namespace device::detail {

class LocationServiceState {
 public:
  static constexpr double kFixInterval = 1.0;  // seconds between the fixes of a walk

  void Reset(const LocationProfile& profile);

  bool enabledByUser() const { return _enabledByUser; }
  void SetEnabledByUser(bool enabled);
  void Start(std::int64_t frame);
  void Stop();
  // From `seconds` of unscaled time on, or from the service's start when it is not running yet.
  void Walk(GpxTrack track, std::optional<double> speed, bool loops, double seconds);
  LocationServiceStatus status() const { return _status; }
  const std::optional<LocationFix>& lastFix() const { return _lastFix; }
  // Settles a start once its frames have passed (permitted: fine location is granted), then reports
  // the fixes due at `seconds` of unscaled time.
  void Advance(std::int64_t frame, bool permitted, double seconds);

  engine::Event<const LocationFix&> locationChanged;
  // The metres a walk went along its track since the last fix (the step sensor counts them).
  std::function<void(double metres)> onWalked;

 private:
  void SetStatus(LocationServiceStatus status);
  void ReportFix(double seconds);
  void RestartWalk(double seconds);

  LocationProfile _profile;
  std::unique_ptr<WalkPlayback> _walk;
  bool _enabledByUser = true;
  LocationServiceStatus _status = LocationServiceStatus::Stopped;
  std::int64_t _settlesAtFrame = 0;
  double _runningSince = 0.0;
  double _walkSince = 0.0;  // where the walk's clock starts
  double _walkedMetres = 0.0;  // along the walk's track when the last fix was due
  bool _walkEnded = false;
  double _lastFixAt = 0.0;
  std::optional<LocationFix> _lastFix;
};

}  // namespace device::detail
