#pragma once
// How the phone behaves in a run, all of it: its system, its identity, what the user answers when
// asked for a permission, its location setting, its step sensor and its AR side. The defaults are a
// current Android phone with AR on which nothing is granted yet and whose user agrees to everything
// asked. docs/device-profile.md lists every setting as the profile file and --device name it.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "device/ARProfile.h"
#include "device/PermissionAnswer.h"
#include "device/PermissionNames.h"
#include "protocol/RawJson.h"

namespace device {

enum class Platform { Android, IOS };

// An answer the user gives to a dialog; none leaves the dialog open until a script answers it.
using ScriptedAnswer = std::optional<PermissionAnswer>;

struct PermissionProfile {
  bool granted = false;                // granted before the run starts
  std::deque<ScriptedAnswer> answers;  // the answers to the next dialogs, in order
  ScriptedAnswer answer = PermissionAnswer::Granted;  // the answer to every dialog after those
};

struct LocationProfile {
  bool enabled = true;  // the user's location switch in the phone's settings
  int startFrames = 1;  // frames from a start until the service runs or fails
  bool startFails = false;
  bool staysInitializing = false;           // a start never settles
  std::optional<double> failsAfterSeconds;  // a running service fails after this many seconds
  // Where the phone stands while no walk is played (degrees, metres above sea level).
  double latitude = 46.0500;
  double longitude = 14.5050;
  double altitude = 295.0;
  // A GPX track the phone walks once the service runs; empty: the fixed point above.
  std::string walk;
  std::optional<double> walkSpeed;  // metres per second; none: the track's own timestamps
  bool walkLoops = false;           // start over at the track's end, else stay at its last point
};

struct StepCounterProfile {
  bool present = true;
  int steps = 0;  // counted since the phone booted, before the run starts
  double stride = 0.8;  // metres a step while the phone walks a track; 0: a walk counts no steps
};

struct SensorsProfile {
  double heading = 0.0;  // the compass's true heading, degrees clockwise from north; a walk turns it
  bool gyroscope = true;  // whether the phone has a gyroscope
  // The accelerometer at rest, in g along the phone's axes; lying flat, face up, is (0, 0, -1).
  double accelerationX = 0.0;
  double accelerationY = 0.0;
  double accelerationZ = -1.0;
};

struct DeviceProfile {
  Platform platform = Platform::Android;
  int sdk = 33;  // Android's API level (Build.VERSION.SDK_INT)
  // A fixed Android ID (empty: the phone gives none). Without one, each installation makes its own
  // and keeps it in its data folder.
  std::optional<std::string> androidId;
  // Makes the installation's ID from this seed rather than from the engine's random source.
  std::optional<std::uint64_t> androidIdSeed;
  int permissionAnswerFrames = 1;  // frames from the user's answer until the app hears it
  // The permissions the app declares, by Android name; requests for any other are denied.
  std::map<std::string, PermissionProfile> permissions = {
      {permission::kFineLocation, {}}, {permission::kActivityRecognition, {}}, {permission::kBodySensors, {}},
      {permission::kCamera, {.granted = true}}};  // AR phones ship the app with camera access
  LocationProfile location;
  StepCounterProfile stepCounter;
  SensorsProfile sensors;
  ARProfile ar;
  // The program's own data, kept in the profile file beside the device's; the device never reads it.
  protocol::RawJson app;
};

}  // namespace device
