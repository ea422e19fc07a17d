#include "ProfileFields.h"

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "AndroidIdStore.h"
#include "checkedjson/CheckedJson.h"
#include "LightField.h"
#include "device/GpxTrack.h"

namespace device::detail {

namespace {

constexpr int kMaxFrames = 1'000'000;
constexpr int kMaxApiLevel = 99;
constexpr const char* kAnswerChoices = "granted, denied, denied_for_good or wait";

constexpr std::array<std::pair<const char*, const char*>, 4> kAliases = {{
    {"fine_location", permission::kFineLocation},
    {"activity_recognition", permission::kActivityRecognition},
    {"body_sensors", permission::kBodySensors},
    {"camera", permission::kCamera},
}};

// "\"sdk\" must be a whole number from 1 to 99, not \"33\"": a setting is refused as every checked
// reader refuses a value, with the value as the user wrote it.
std::string Expected(std::string_view key, std::string_view what, const FieldValue& value) {
  return checkedjson::Refusal(key, "must be " + std::string(what) + ", not " + value.Shown());
}

std::string SetBool(bool& target, std::string_view key, const FieldValue& value) {
  const auto b = value.Bool();
  if (!b) return Expected(key, "true or false", value);
  target = *b;
  return {};
}

template <class Int>
std::string SetInt(Int& target, std::int64_t min, std::int64_t max, std::string_view key, const FieldValue& value) {
  const auto n = value.Integer();
  if (!n || *n < min || *n > max)
    return Expected(key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max), value);
  target = static_cast<Int>(*n);
  return {};
}

// A row for a setting kept in one member; access gives that member of a profile, const or not
// (a generic lambda such as [](auto& p) -> auto& { return p.sdk; }).
template <class Access>
ProfileField BoolField(const char* key, Access access) {
  return {key, [access](DeviceProfile& p, std::string_view k, const FieldValue& v) { return SetBool(access(p), k, v); },
          [access](const DeviceProfile& p) { return nlohmann::json(access(p)); }};
}

template <class Access>
ProfileField IntField(const char* key, std::int64_t min, std::int64_t max, Access access) {
  return {key,
          [access, min, max](DeviceProfile& p, std::string_view k, const FieldValue& v) {
            return SetInt(access(p), min, max, k, v);
          },
          [access](const DeviceProfile& p) { return nlohmann::json(access(p)); }};
}

std::string SetNumber(double& target, double min, double max, std::string_view key, const FieldValue& value) {
  const auto n = value.Number();
  if (!n || *n < min || *n > max)
    return Expected(key, checkedjson::NumberKind("a number", min, max), value);
  target = *n;
  return {};
}

// A row for a number kept in one member, plain or optional (left out of the file when none).
template <class Access>
ProfileField NumberField(const char* key, double min, double max, Access access) {
  return {key,
          [access, min, max](DeviceProfile& p, std::string_view k, const FieldValue& v) {
            auto& target = access(p);
            if constexpr (std::is_same_v<std::decay_t<decltype(target)>, double>) {
              return SetNumber(target, min, max, k, v);
            } else {
              double n = 0;
              auto error = SetNumber(n, min, max, k, v);
              if (error.empty()) target = n;
              return error;
            }
          },
          [access](const DeviceProfile& p) {
            const auto& value = access(p);
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) return nlohmann::json(value);
            else return value ? nlohmann::json(*value) : nlohmann::json();
          }};
}

// The walk must be a track the phone can play: a bad file is refused here, at start.
std::string SetWalk(DeviceProfile& profile, std::string_view key, const FieldValue& value) {
  const auto path = value.Text();
  if (!path) return Expected(key, "the path of a GPX file", value);
  if (!path->empty()) {
    const GpxResult track = LoadGpxFile(*path);
    if (!track.track) return checkedjson::Refusal(key, "must name a walk that loads: " + track.error);
  }
  profile.location.walk = *path;
  return {};
}

// The room is read when the AR session first needs it; a room that does not load is logged then.
std::string SetRoom(DeviceProfile& profile, std::string_view key, const FieldValue& value) {
  const auto path = value.Text();
  if (!path || path->find("..") != std::string::npos || (!path->empty() && path->front() == '/'))
    return Expected(key, "a content path such as \"AR/Rooms/Default\"", value);
  profile.ar.room = *path;
  return {};
}

std::string SetPlatform(DeviceProfile& profile, std::string_view key, const FieldValue& value) {
  const auto text = value.Text();
  if (text == "Android") {
    profile.platform = Platform::Android;
  } else if (text == "iOS") {
    profile.platform = Platform::IOS;
  } else {
    return Expected(key, "\"Android\" or \"iOS\"", value);
  }
  return {};
}

std::string SetAndroidId(DeviceProfile& profile, std::string_view key, const FieldValue& value) {
  const auto text = value.Text();
  if (!text || !(text->empty() || IsAndroidIdText(*text)))
    return Expected(key, "16 lowercase hex digits, or an empty text for a phone without an ID", value);
  profile.androidId = *text;
  return {};
}

std::string SetAndroidIdSeed(DeviceProfile& profile, std::string_view key, const FieldValue& value) {
  std::uint64_t seed = 0;
  auto error = SetInt(seed, 0, std::numeric_limits<std::int64_t>::max(), key, value);
  if (error.empty()) profile.androidIdSeed = seed;
  return error;
}

// The program's own switch, kept in its "app" object (which the file carries whole).
std::string SetAppTutorials(DeviceProfile& profile, std::string_view key, const FieldValue& value) {
  bool tutorials = true;
  if (auto error = SetBool(tutorials, key, value); !error.empty()) return error;
  auto& app = profile.app.Value();
  if (!app.is_object()) app = nlohmann::json::object();
  app["tutorials"] = tutorials;
  return {};
}

template <class T>
nlohmann::json OrLeftOut(const std::optional<T>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json();
}

std::vector<ProfileField> MakeFields() {
  constexpr int kMaxSteps = std::numeric_limits<int>::max();
  return {
      {"platform", SetPlatform,
       [](const DeviceProfile& p) { return nlohmann::json(p.platform == Platform::IOS ? "iOS" : "Android"); }},
      IntField("sdk", 1, kMaxApiLevel, [](auto& p) -> auto& { return p.sdk; }),
      {"android_id", SetAndroidId, [](const DeviceProfile& p) { return OrLeftOut(p.androidId); }},
      {"android_id_seed", SetAndroidIdSeed, [](const DeviceProfile& p) { return OrLeftOut(p.androidIdSeed); }},
      IntField("permission_answer_frames", 1, kMaxFrames, [](auto& p) -> auto& { return p.permissionAnswerFrames; }),
      BoolField("location.enabled", [](auto& p) -> auto& { return p.location.enabled; }),
      IntField("location.start_frames", 1, kMaxFrames, [](auto& p) -> auto& { return p.location.startFrames; }),
      BoolField("location.start_fails", [](auto& p) -> auto& { return p.location.startFails; }),
      BoolField("location.stays_initializing", [](auto& p) -> auto& { return p.location.staysInitializing; }),
      NumberField("location.fails_after_seconds", 0, 1e9, [](auto& p) -> auto& { return p.location.failsAfterSeconds; }),
      NumberField("location.latitude", -85, 85, [](auto& p) -> auto& { return p.location.latitude; }),
      NumberField("location.longitude", -180, 180, [](auto& p) -> auto& { return p.location.longitude; }),
      NumberField("location.altitude", -500, 9000, [](auto& p) -> auto& { return p.location.altitude; }),
      {"location.walk", SetWalk, [](const DeviceProfile& p) { return nlohmann::json(p.location.walk); }},
      NumberField("location.walk_speed", 0.1, 50, [](auto& p) -> auto& { return p.location.walkSpeed; }),
      BoolField("location.walk_loops", [](auto& p) -> auto& { return p.location.walkLoops; }),
      NumberField("sensors.heading", 0, 360, [](auto& p) -> auto& { return p.sensors.heading; }),
      BoolField("sensors.gyroscope", [](auto& p) -> auto& { return p.sensors.gyroscope; }),
      NumberField("sensors.acceleration_x", -8, 8, [](auto& p) -> auto& { return p.sensors.accelerationX; }),
      NumberField("sensors.acceleration_y", -8, 8, [](auto& p) -> auto& { return p.sensors.accelerationY; }),
      NumberField("sensors.acceleration_z", -8, 8, [](auto& p) -> auto& { return p.sensors.accelerationZ; }),
      BoolField("step_counter.present", [](auto& p) -> auto& { return p.stepCounter.present; }),
      IntField("step_counter.steps", 0, kMaxSteps, [](auto& p) -> auto& { return p.stepCounter.steps; }),
      NumberField("step_counter.stride", 0, 3, [](auto& p) -> auto& { return p.stepCounter.stride; }),
      BoolField("ar.supported", [](auto& p) -> auto& { return p.ar.supported; }),
      BoolField("ar.needs_install", [](auto& p) -> auto& { return p.ar.needsInstall; }),
      BoolField("ar.install_succeeds", [](auto& p) -> auto& { return p.ar.installSucceeds; }),
      IntField("ar.availability_check_frames", 0, kMaxFrames, [](auto& p) -> auto& { return p.ar.availabilityCheckFrames; }),
      IntField("ar.loader_initialise_frames", 0, kMaxFrames, [](auto& p) -> auto& { return p.ar.loaderInitialiseFrames; }),
      BoolField("ar.loader_initialise_fails", [](auto& p) -> auto& { return p.ar.loaderInitialiseFails; }),
      BoolField("ar.subsystems_start_fails", [](auto& p) -> auto& { return p.ar.subsystemsStartFails; }),
      BoolField("ar.subsystems_stop_fails", [](auto& p) -> auto& { return p.ar.subsystemsStopFails; }),
      BoolField("ar.loader_deinitialise_fails", [](auto& p) -> auto& { return p.ar.loaderDeinitialiseFails; }),
      {"ar.light", [](DeviceProfile& p, std::string_view k, const FieldValue& v) { return SetLights(p.ar.lightEstimates, k, v); },
       [](const DeviceProfile& p) { return LightsJson(p.ar.lightEstimates); }},
      {"ar.room", SetRoom, [](const DeviceProfile& p) { return nlohmann::json(p.ar.room); }},
      {"app.tutorials", SetAppTutorials, [](const DeviceProfile&) { return nlohmann::json(); }},
  };
}

}  // namespace

const std::vector<ProfileField>& ProfileFields() {
  static const std::vector<ProfileField> fields = MakeFields();
  return fields;
}

bool IsProfileGroup(std::string_view key) {
  for (const auto& field : ProfileFields()) {
    const std::string_view name = field.key;
    if (name.size() > key.size() && name.substr(0, key.size()) == key && name[key.size()] == '.') return true;
  }
  return false;
}

std::string SetProfileField(DeviceProfile& profile, std::string_view key, const FieldValue& value) {
  for (const auto& field : ProfileFields())
    if (key == field.key) return field.read(profile, key, value);
  return "unknown setting \"" + std::string(key) + "\"";
}

std::string SetPermissionField(DeviceProfile& profile, std::string_view permission, std::string_view field,
                               const FieldValue& value) {
  const auto name = PermissionAndroidName(permission);
  if (!name)
    return "unknown permission \"" + std::string(permission) +
           "\" (fine_location, activity_recognition, body_sensors or an Android name such as "
           "android.permission.CAMERA)";
  const std::string key = "permission." + std::string(permission) + (field.empty() ? "" : "." + std::string(field));
  const auto existing = profile.permissions.find(*name);
  PermissionProfile changed = existing == profile.permissions.end() ? PermissionProfile{} : existing->second;
  if (field.empty() || field == "answer") {
    const auto text = value.Text();
    const auto answer = text ? ParseScriptedAnswer(*text) : std::nullopt;
    if (!answer) return Expected(key, kAnswerChoices, value);
    changed.answer = *answer;
  } else if (field == "granted") {
    if (auto error = SetBool(changed.granted, key, value); !error.empty()) return error;
  } else if (field == "answers") {
    const auto items = value.List();
    if (!items) return Expected(key, "a list of answers", value);
    changed.answers.clear();
    for (const auto& item : *items) {
      const auto answer = ParseScriptedAnswer(item);
      if (!answer) return checkedjson::Refusal(key, std::string("must be answers of ") + kAnswerChoices + ", not \"" + item + "\"");
      changed.answers.push_back(*answer);
    }
  } else {
    return "unknown setting \"" + key + "\"";
  }
  profile.permissions[*name] = std::move(changed);
  return {};
}

std::optional<std::string> PermissionAndroidName(std::string_view aliasOrName) {
  for (const auto& [alias, name] : kAliases)
    if (aliasOrName == alias) return std::string(name);
  // An Android name is a package followed by the permission in capitals ("android.permission.CAMERA"),
  // so a misspelt alias or field is never taken for a new permission.
  const auto dot = aliasOrName.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == aliasOrName.size()) return std::nullopt;
  for (const char c : aliasOrName.substr(dot + 1))
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return std::nullopt;
  return std::string(aliasOrName);
}

std::string PermissionShortName(const std::string& androidName) {
  for (const auto& [alias, name] : kAliases)
    if (androidName == name) return alias;
  return androidName;
}

const char* ScriptedAnswerName(const ScriptedAnswer& answer) { return answer ? PermissionAnswerName(*answer) : "wait"; }

std::optional<ScriptedAnswer> ParseScriptedAnswer(std::string_view name) {
  if (name == "wait") return ScriptedAnswer{};
  if (const auto answer = ParsePermissionAnswer(name)) return ScriptedAnswer{*answer};
  return std::nullopt;
}

}  // namespace device::detail
