#include "device/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "ProfileFields.h"
#include "checkedjson/CheckedJson.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace device {

namespace {

constexpr std::size_t kMaxFileBytes = 1u << 20;

ProfileResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }

std::string ReadPermissions(DeviceProfile& profile, const nlohmann::json& permissions) {
  if (!permissions.is_object()) return checkedjson::Refusal("permissions", "must be an object of permissions");
  for (const auto& [name, value] : permissions.items()) {
    if (value.is_string()) {
      if (auto error = detail::SetPermissionField(profile, name, "", detail::FieldValue::FromJson(value)); !error.empty())
        return error;
      continue;
    }
    if (!value.is_object()) return checkedjson::Refusal("permission." + name, "must be an answer or an object");
    for (const auto& [field, member] : value.items()) {
      if (field.empty()) return checkedjson::Refusal("permission." + name, "has a member without a name");
      if (auto error = detail::SetPermissionField(profile, name, field, detail::FieldValue::FromJson(member));
          !error.empty())
        return error;
    }
  }
  return {};
}

// Reads every member of json into profile; the first error, or empty.
std::string ReadMembers(DeviceProfile& profile, const nlohmann::json& json) {
  if (!json.is_object()) return "the profile must be a JSON object";
  for (const auto& [key, value] : json.items()) {
    std::string error;
    if (key == "app") {
      if (auto fault = checkedjson::ObjectFault(value)) return checkedjson::Refusal("app", *fault);
      // Member by member, so that a file naming one keeps the others of the profile it is read over.
      auto& app = profile.app.Value();
      if (!app.is_object()) app = nlohmann::json::object();
      for (const auto& [member, memberValue] : value.items()) app[member] = memberValue;
    } else if (key == "permissions") {
      error = ReadPermissions(profile, value);
    } else if (detail::IsProfileGroup(key)) {
      if (auto fault = checkedjson::ObjectFault(value)) return checkedjson::Refusal(key, *fault);
      for (const auto& [member, memberValue] : value.items()) {
        error = detail::SetProfileField(profile, key + "." + member, detail::FieldValue::FromJson(memberValue));
        if (!error.empty()) break;
      }
    } else {
      error = detail::SetProfileField(profile, key, detail::FieldValue::FromJson(value));
    }
    if (!error.empty()) return error;
  }
  return {};
}

nlohmann::json AnswersJson(const std::deque<ScriptedAnswer>& answers) {
  auto list = nlohmann::json::array();
  for (const auto& answer : answers) list.push_back(detail::ScriptedAnswerName(answer));
  return list;
}

std::string Logged(std::string error) {
  engine::Log::Error("[Device] " + error);
  return error;
}

}  // namespace

ProfileResult ReadProfileJson(const nlohmann::json& json, const DeviceProfile& base) {
  DeviceProfile profile = base;
  if (auto error = ReadMembers(profile, json); !error.empty()) return Failure(std::move(error));
  return {std::move(profile), {}};
}

ProfileResult LoadProfileFile(const std::filesystem::path& file, const DeviceProfile& base) {
  const std::string where = "device profile " + file.string() + ": ";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return Failure(Logged(where + "no such file"));
  if (!std::filesystem::is_regular_file(file, ec)) return Failure(Logged(where + "not a regular file"));
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in) {
    // One byte over the limit is enough to know the file is too large.
    text.resize(kMaxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (!in && !in.eof()) return Failure(Logged(where + "cannot be read"));
  if (text.size() > kMaxFileBytes) return Failure(Logged(where + "larger than 1 MiB"));
  const auto parsed = engine::ParseJson(text, kMaxFileBytes);
  if (!parsed.value) return Failure(Logged(where + "not valid JSON: " + parsed.error));
  auto result = ReadProfileJson(*parsed.value, base);
  if (!result.profile) result.error = Logged(where + result.error);
  return result;
}

nlohmann::json ProfileToJson(const DeviceProfile& profile) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& field : detail::ProfileFields()) {
    auto value = field.write(profile);
    if (value.is_null()) continue;
    const std::string key = field.key;
    const auto dot = key.find('.');
    if (dot == std::string::npos) {
      json[key] = std::move(value);
    } else {
      json[key.substr(0, dot)][key.substr(dot + 1)] = std::move(value);
    }
  }
  auto& permissions = json["permissions"] = nlohmann::json::object();
  for (const auto& [name, permission] : profile.permissions) {
    permissions[detail::PermissionShortName(name)] = {{"granted", permission.granted},
                                                      {"answers", AnswersJson(permission.answers)},
                                                      {"answer", detail::ScriptedAnswerName(permission.answer)}};
  }
  if (profile.app.Value().is_object()) json["app"] = profile.app.Value();
  return json;
}

std::string SaveProfileFile(const std::filesystem::path& file, const DeviceProfile& profile) {
  const std::string where = "device profile " + file.string() + ": ";
  const std::string text = ProfileToJson(profile).dump(2) + "\n";
  // Written beside the file and renamed over it, so that a failed write leaves the old file whole.
  const std::filesystem::path temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return Logged(where + "cannot be written: " + std::strerror(errno));
  std::string failure;
  // An older temporary file keeps its mode through O_CREAT; the app's secrets must not.
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) failure = std::strerror(errno);
  for (std::size_t done = 0; failure.empty() && done < text.size();) {
    const auto n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      failure = n == 0 ? "nothing written" : std::strerror(errno);
    }
  }
  if (failure.empty() && ::fsync(fd) != 0) failure = std::strerror(errno);
  if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
  if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) failure = std::strerror(errno);
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return Logged(where + "cannot be written: " + failure);
  }
  return {};
}

}  // namespace device
