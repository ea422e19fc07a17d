#include "device/ProfileOverrides.h"

#include <array>

#include "ProfileFields.h"
#include "engine/Log.h"

namespace device {

namespace {

constexpr std::string_view kPermissionPrefix = "permission.";

// Sets one override on profile; the error without its context, or empty.
std::string Set(DeviceProfile& profile, std::string_view key, std::string value) {
  const auto text = detail::FieldValue::FromText(std::move(value));
  if (key.substr(0, kPermissionPrefix.size()) != kPermissionPrefix) return detail::SetProfileField(profile, key, text);
  // Android names hold dots too, but end in capitals; the fields are lowercase.
  std::string_view permission = key.substr(kPermissionPrefix.size());
  std::string_view field;
  for (const std::string_view known : std::array<std::string_view, 3>{"answer", "answers", "granted"}) {
    const std::string suffix = "." + std::string(known);
    if (permission.size() > suffix.size() && permission.substr(permission.size() - suffix.size()) == suffix) {
      field = known;
      permission.remove_suffix(suffix.size());
      break;
    }
  }
  return detail::SetPermissionField(profile, permission, field, text);
}

}  // namespace

std::string ApplyOverride(DeviceProfile& profile, std::string_view keyValue) {
  const auto equals = keyValue.find('=');
  std::string error;
  if (equals == std::string_view::npos || equals == 0) {
    error = "expected key=value";
  } else {
    DeviceProfile changed = profile;
    error = Set(changed, keyValue.substr(0, equals), std::string(keyValue.substr(equals + 1)));
    if (error.empty()) profile = std::move(changed);
  }
  if (error.empty()) return error;
  error = "device override \"" + std::string(keyValue) + "\": " + error;
  engine::Log::Error("[Device] " + error);
  return error;
}

std::vector<std::string> OverrideKeys() {
  std::vector<std::string> keys;
  for (const auto& field : detail::ProfileFields()) keys.emplace_back(field.key);
  return keys;
}

std::string ApplyOverrides(DeviceProfile& profile, const std::vector<std::string>& keyValues) {
  DeviceProfile changed = profile;
  for (const auto& keyValue : keyValues)
    if (auto error = ApplyOverride(changed, keyValue); !error.empty()) return error;
  profile = std::move(changed);
  return {};
}

}  // namespace device
