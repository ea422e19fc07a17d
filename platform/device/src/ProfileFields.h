#pragma once
// The profile's settings by their dotted names, one table shared by the profile file (both ways)
// and the overrides, so that all of them accept, refuse and write exactly the same values. A new
// setting is one row of the table in ProfileFields.cpp and one row of docs/device-profile.md.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FieldValue.h"
#include "device/DeviceProfile.h"

namespace device::detail {

struct ProfileField {
  // The file's members joined by dots: "sdk", "location.enabled"; the first part of a dotted key is
  // an object of the file.
  const char* key;
  // Reads value into the profile; the error (naming the key), or empty.
  std::function<std::string(DeviceProfile&, std::string_view key, const FieldValue&)> read;
  // The profile's value as the file keeps it; null leaves the member out.
  std::function<nlohmann::json(const DeviceProfile&)> write;
};

// Every setting but the permissions and the app's own data, in the order of the file.
const std::vector<ProfileField>& ProfileFields();
// Whether key is one of the file's objects of settings ("location", "ar").
bool IsProfileGroup(std::string_view key);

// Sets the setting key ("sdk", "location.enabled", ...). The error, or empty.
std::string SetProfileField(DeviceProfile& profile, std::string_view key, const FieldValue& value);
// Sets a permission's field: "answer" (also for an empty field), "granted" or "answers". The
// permission is named by alias or Android name; a new Android name declares it. The error, or empty.
std::string SetPermissionField(DeviceProfile& profile, std::string_view permission, std::string_view field,
                               const FieldValue& value);

// The Android name of an alias or of an Android name; none for other texts.
std::optional<std::string> PermissionAndroidName(std::string_view aliasOrName);
// The alias of an Android name that has one, else the name.
std::string PermissionShortName(const std::string& androidName);

// "granted", "denied", "denied_for_good" or "wait".
const char* ScriptedAnswerName(const ScriptedAnswer& answer);
std::optional<ScriptedAnswer> ParseScriptedAnswer(std::string_view name);

}  // namespace device::detail
