#pragma once
// Device profiles as JSON files; docs/device-profile.md lists every member with an example. Every
// member is optional and the defaults of DeviceProfile stand for the missing ones. Unknown members
// are errors, so a misspelt setting never goes unnoticed.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "device/DeviceProfile.h"

namespace device {

struct ProfileResult {
  std::optional<DeviceProfile> profile;
  std::string error;  // set when there is no profile
};

// Reads json over base.
ProfileResult ReadProfileJson(const nlohmann::json& json, const DeviceProfile& base = {});
// Reads a profile file over base (the defaults unless given); a missing, unreadable or invalid file
// is an error, logged.
ProfileResult LoadProfileFile(const std::filesystem::path& file, const DeviceProfile& base = {});

nlohmann::json ProfileToJson(const DeviceProfile& profile);
// Replaces file whole, readable by its owner only, since the app's data may hold secrets. The error
// (logged), or empty.
std::string SaveProfileFile(const std::filesystem::path& file, const DeviceProfile& profile);

}  // namespace device
