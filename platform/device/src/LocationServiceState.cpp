#include "LocationServiceState.h"

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace device::detail {

void LocationServiceState::Reset(const LocationProfile& profile) {
  _profile = profile;
  _enabledByUser = profile.enabled;
  _status = LocationServiceStatus::Stopped;
  _lastFix.reset();
  _walk.reset();
  _walkedMetres = 0.0;
  _walkEnded = false;
  if (profile.walk.empty()) return;
  GpxResult loaded = LoadGpxFile(profile.walk);
  if (!loaded.track) {
    engine::Log::Error("[Device] The walk cannot be played, the phone stays at its fixed point: " + loaded.error);
    return;
  }
  _walk = std::make_unique<WalkPlayback>(std::move(*loaded.track), profile.walkSpeed, profile.walkLoops);
}

void LocationServiceState::SetEnabledByUser(bool enabled) {
  _enabledByUser = enabled;
  if (!enabled && _status == LocationServiceStatus::Running) {
    engine::Log::Warning("[Device] Location was switched off while the location service ran");
    SetStatus(LocationServiceStatus::Failed);
  }
}

void LocationServiceState::Start(std::int64_t frame) {
  if (_status == LocationServiceStatus::Initializing || _status == LocationServiceStatus::Running) return;
  _settlesAtFrame = frame + _profile.startFrames;
  SetStatus(LocationServiceStatus::Initializing);
}

void LocationServiceState::Walk(GpxTrack track, std::optional<double> speed, bool loops, double seconds) {
  _walk = std::make_unique<WalkPlayback>(std::move(track), speed, loops);
  RestartWalk(seconds);
  engine::Log::Info("[Device] The phone walks a new track");
  if (_status == LocationServiceStatus::Running) ReportFix(seconds);
}

void LocationServiceState::Stop() { SetStatus(LocationServiceStatus::Stopped); }

void LocationServiceState::Advance(std::int64_t frame, bool permitted, double seconds) {
  if (_status == LocationServiceStatus::Running) {
    if (_profile.failsAfterSeconds && seconds - _runningSince >= *_profile.failsAfterSeconds) {
      engine::Log::Warning("[Device] The location service lost its fix and failed");
      SetStatus(LocationServiceStatus::Failed);
      return;
    }
    if (_walk && seconds - _lastFixAt >= kFixInterval) ReportFix(seconds);
    return;
  }
  if (_status != LocationServiceStatus::Initializing || frame < _settlesAtFrame || _profile.staysInitializing) return;
  if (!_enabledByUser) {
    engine::Log::Warning("[Device] The location service cannot start: location is switched off");
  } else if (!permitted) {
    engine::Log::Warning("[Device] The location service cannot start: fine location is not granted");
  } else if (_profile.startFails) {
    engine::Log::Warning("[Device] The location service failed to start");
  } else {
    SetStatus(LocationServiceStatus::Running);
    _runningSince = seconds;
    RestartWalk(seconds);
    _lastFix.reset();
    ReportFix(seconds);
    return;
  }
  SetStatus(LocationServiceStatus::Failed);
}

void LocationServiceState::ReportFix(double seconds) {
  LocationFix fix{_profile.latitude, _profile.longitude, _profile.altitude, 0.0};
  if (_walk) {
    const TrackPoint p = _walk->At(seconds - _walkSince);
    fix = {p.latitude, p.longitude, p.altitude, 0.0};
    const double metres = _walk->MetresAt(seconds - _walkSince);
    if (onWalked && metres > _walkedMetres) onWalked(metres - _walkedMetres);
    _walkedMetres = metres;
    if (!_walkEnded && _walk->EndedAt(seconds - _walkSince)) {
      _walkEnded = true;
      engine::Log::Info("[Device] The phone has walked to the end of its track");
    }
  }
  _lastFixAt = seconds;
  // A walker standing still (the end of the track) gives no new fixes.
  if (_lastFix && _lastFix->latitude == fix.latitude && _lastFix->longitude == fix.longitude) return;
  fix.timestamp = static_cast<double>(engine::Time::UtcNow().time_since_epoch().count()) / 1e6;
  _lastFix = fix;
  locationChanged.Invoke(fix);
}

// A walk starts at its track's first point: getting there is no walking.
void LocationServiceState::RestartWalk(double seconds) {
  _walkSince = seconds;
  _walkedMetres = 0.0;
  _walkEnded = false;
}

void LocationServiceState::SetStatus(LocationServiceStatus status) {
  if (_status == status) return;
  _status = status;
  engine::Log::Info(std::string("[Device] Location service ") + LocationServiceStatusName(status));
}

}  // namespace device::detail
