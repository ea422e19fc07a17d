#include "PermissionAliases.h"

#include <array>
#include <utility>

#include "device/PermissionNames.h"

namespace scenario::detail {

std::string AndroidPermissionName(const std::string& name) {
  namespace permission = device::permission;
  static constexpr std::array<std::pair<const char*, const char*>, 4> kAliases = {{
      {"fine_location", permission::kFineLocation},
      {"activity_recognition", permission::kActivityRecognition},
      {"body_sensors", permission::kBodySensors},
      {"camera", permission::kCamera},
  }};
  for (const auto& [alias, android] : kAliases)
    if (name == alias) return android;
  return name;
}

}  // namespace scenario::detail
