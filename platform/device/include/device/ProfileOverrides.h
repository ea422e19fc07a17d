#pragma once
// Command-line changes to a profile, one "key=value" each, as in "sdk=28", "location.enabled=false"
// or "permission.fine_location=denied". Keys are the profile file's members joined by dots;
// docs/device-profile.md lists them all.
#include <string>
#include <string_view>
#include <vector>

#include "device/DeviceProfile.h"

namespace device {

// The error (logged), or empty; the profile is left as it was on an error.
std::string ApplyOverride(DeviceProfile& profile, std::string_view keyValue);
// The keys of every setting but the permissions' ("permission.<name>" and its fields).
std::vector<std::string> OverrideKeys();

// All or nothing: on the first bad override none is applied.
std::string ApplyOverrides(DeviceProfile& profile, const std::vector<std::string>& keyValues);

}  // namespace device
