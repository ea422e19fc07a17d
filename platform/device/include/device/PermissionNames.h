#pragma once
// The Android runtime permissions every profile declares. Profiles and overrides may also name them
// by the short aliases "fine_location", "activity_recognition", "body_sensors" and "camera".
namespace device::permission {

inline constexpr const char* kFineLocation = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr const char* kActivityRecognition = "android.permission.ACTIVITY_RECOGNITION";
inline constexpr const char* kBodySensors = "android.permission.BODY_SENSORS";
inline constexpr const char* kCamera = "android.permission.CAMERA";

// From this API level the step sensor reports only to apps holding kActivityRecognition.
inline constexpr int kActivityRecognitionApiLevel = 29;

}  // namespace device::permission
