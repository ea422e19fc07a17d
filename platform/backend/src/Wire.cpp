#include "Wire.h"

namespace backend::wire {

namespace {

using nlohmann::json;

void PutText(json& out, const char* name, const std::string& text) {
  if (!text.empty()) out[name] = text;
}

json Page(int count, const std::string& token) {
  json out = {{"Count", count}};
  PutText(out, "ContinuationToken", token);
  return out;
}

std::string Text(const json& answer, const char* name) { return answer.at(name).get<std::string>(); }

std::string OptionalText(const json& answer, const char* name) {
  const auto found = answer.find(name);
  return found == answer.end() || found->is_null() ? std::string() : found->get<std::string>();
}

const json* Member(const json& answer, const char* name) {
  const auto found = answer.find(name);
  return found == answer.end() || found->is_null() ? nullptr : &*found;
}

std::map<std::string, std::string> TextMap(const json& answer, const char* name) {
  std::map<std::string, std::string> out;
  if (const auto* map = Member(answer, name))
    for (const auto& [key, value] : map->items()) out[key] = value.get<std::string>();
  return out;
}

}  // namespace

json ToJson(const RegisterPlayFabUserRequest& r) {
  return {{"Email", r.Email}, {"Password", r.Password}, {"RequireBothUsernameAndEmail", r.RequireBothUsernameAndEmail}};
}
json ToJson(const LoginWithEmailAddressRequest& r) { return {{"Email", r.Email}, {"Password", r.Password}}; }

json ToJson(const LoginWithAndroidDeviceIDRequest& r) {
  json out = {{"AndroidDeviceId", r.AndroidDeviceId}, {"CreateAccount", r.CreateAccount}};
  PutText(out, "TitleId", r.TitleId);
  return out;
}
json ToJson(const LoginWithIOSDeviceIDRequest& r) {
  json out = {{"DeviceId", r.DeviceId}, {"CreateAccount", r.CreateAccount}};
  PutText(out, "TitleId", r.TitleId);
  return out;
}
json ToJson(const LoginWithCustomIDRequest& r) {
  json out = {{"CustomId", r.CustomId}, {"CreateAccount", r.CreateAccount}};
  PutText(out, "TitleId", r.TitleId);
  return out;
}

json ToJson(const LoginWithGoogleAccountRequest& r) {
  json out = {{"ServerAuthCode", r.ServerAuthCode}, {"CreateAccount", r.CreateAccount}};
  PutText(out, "TitleId", r.TitleId);
  return out;
}

json ToJson(const LinkAndroidDeviceIDRequest& r) {
  return {{"AndroidDeviceId", r.AndroidDeviceId}, {"ForceLink", r.ForceLink}};
}
json ToJson(const LinkIOSDeviceIDRequest& r) { return {{"DeviceId", r.DeviceId}, {"ForceLink", r.ForceLink}}; }
json ToJson(const LinkCustomIDRequest& r) { return {{"CustomId", r.CustomId}, {"ForceLink", r.ForceLink}}; }

json ToJson(const GetAccountInfoRequest&) { return json::object(); }

json ToJson(const GetPlayerProfileRequest& r) {
  json out = json::object();
  PutText(out, "PlayFabId", r.PlayFabId);
  return out;
}

json ToJson(const GetTitleDataRequest& r) {
  json out = json::object();
  if (!r.Keys.empty()) out["Keys"] = r.Keys;
  return out;
}

json ToJson(const GetUserDataRequest& r) {
  json out = json::object();
  PutText(out, "PlayFabId", r.PlayFabId);
  if (!r.Keys.empty()) out["Keys"] = r.Keys;
  return out;
}

json ToJson(const UpdateUserDataRequest& r) { return {{"Data", r.Data}}; }
json ToJson(const UpdateUserTitleDisplayNameRequest& r) { return {{"DisplayName", r.DisplayName}}; }

json ToJson(const SendAccountRecoveryEmailRequest& r) {
  json out = {{"Email", r.Email}};
  PutText(out, "TitleId", r.TitleId);
  return out;
}

json ToJson(const SearchItemsRequest& r) { return Page(r.Count, r.ContinuationToken); }
json ToJson(const GetInventoryItemsRequest& r) { return Page(r.Count, r.ContinuationToken); }

json ToJson(const ExecuteFunctionRequest& r) {
  json out = {{"FunctionName", r.FunctionName}, {"GeneratePlayStreamEvent", r.GeneratePlayStreamEvent}};
  if (r.FunctionParameter) out["FunctionParameter"] = *r.FunctionParameter;
  return out;
}

json ToJson(const LogoutRequest&) { return json::object(); }

void FromJson(const json& a, RegisterPlayFabUserResult& r) { r.PlayFabId = Text(a, "PlayFabId"); }

void FromJson(const json& a, LoginResult& r) {
  r.PlayFabId = Text(a, "PlayFabId");
  r.NewlyCreated = a.value("NewlyCreated", false);
}

void FromJson(const json&, LinkAndroidDeviceIDResult&) {}
void FromJson(const json&, LinkIOSDeviceIDResult&) {}
void FromJson(const json&, LinkCustomIDResult&) {}

void FromJson(const json& a, GetAccountInfoResult& r) {
  const json& info = a.at("AccountInfo");
  r.AccountInfo.PlayFabId = Text(info, "PlayFabId");
  if (const auto* custom = Member(info, "CustomIdInfo")) r.AccountInfo.CustomIdInfo = UserCustomIdInfo{OptionalText(*custom, "CustomId")};
  if (const auto* ios = Member(info, "IosDeviceInfo")) r.AccountInfo.IosDeviceInfo = UserIosDeviceInfo{OptionalText(*ios, "IosDeviceId")};
  if (const auto* android = Member(info, "AndroidDeviceInfo"))
    r.AccountInfo.AndroidDeviceInfo = UserAndroidDeviceInfo{OptionalText(*android, "AndroidDeviceId")};
}

void FromJson(const json& a, GetPlayerProfileResult& r) {
  const json& profile = a.at("PlayerProfile");
  r.PlayerProfile.PlayerId = Text(profile, "PlayerId");
  if (Member(profile, "DisplayName")) r.PlayerProfile.DisplayName = Text(profile, "DisplayName");
}

void FromJson(const json& a, GetTitleDataResult& r) { r.Data = TextMap(a, "Data"); }

void FromJson(const json& a, GetUserDataResult& r) {
  if (const auto* data = Member(a, "Data"))
    for (const auto& [key, record] : data->items())
      r.Data[key] = UserDataRecord{Text(record, "Value"), OptionalText(record, "LastUpdated")};
}

void FromJson(const json&, UpdateUserDataResult&) {}
void FromJson(const json& a, UpdateUserTitleDisplayNameResult& r) { r.DisplayName = Text(a, "DisplayName"); }
void FromJson(const json&, SendAccountRecoveryEmailResult&) {}

void FromJson(const json& a, SearchItemsResponse& r) {
  for (const auto& item : a.at("Items")) {
    CatalogItem c;
    c.Id = Text(item, "Id");
    c.ContentType = OptionalText(item, "ContentType");
    if (const auto* tags = Member(item, "Tags")) c.Tags = tags->get<std::vector<std::string>>();
    if (const auto* ids = Member(item, "AlternateIds"))
      for (const auto& id : *ids) c.AlternateIds.push_back({OptionalText(id, "Type"), OptionalText(id, "Value")});
    c.Title = TextMap(item, "Title");
    c.Description = TextMap(item, "Description");
    if (const auto* properties = Member(item, "DisplayProperties")) c.DisplayProperties = *properties;
    r.Items.push_back(std::move(c));
  }
  r.ContinuationToken = OptionalText(a, "ContinuationToken");
}

void FromJson(const json& a, GetInventoryItemsResponse& r) {
  for (const auto& item : a.at("Items")) r.Items.push_back({Text(item, "Id"), item.at("Amount").get<int>()});
  r.ContinuationToken = OptionalText(a, "ContinuationToken");
}

void FromJson(const json& a, ExecuteFunctionResult& r) {
  r.FunctionName = Text(a, "FunctionName");
  if (const auto* result = Member(a, "FunctionResult")) r.FunctionResult = *result;
  r.ExecutionTimeMilliseconds = a.value("ExecutionTimeMilliseconds", 0);
}

void FromJson(const json&, LogoutResult&) {}

BackendError ErrorFromJson(const json& answer, int status) {
  BackendError error{status, ErrorCodes::Internal, "the backend answered HTTP " + std::to_string(status)};
  if (!answer.is_object()) return error;
  if (const auto* code = Member(answer, "httpCode"); code && code->is_number_integer()) error.HttpCode = code->get<int>();
  if (const auto* code = Member(answer, "errorCode"); code && code->is_number_integer()) error.Error = code->get<int>();
  if (const auto* message = Member(answer, "errorMessage"); message && message->is_string())
    error.ErrorMessage = message->get<std::string>();
  return error;
}

}  // namespace backend::wire
