#pragma once
// The results of the backend's operations: what the client's success callbacks receive.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace protocol {

struct RegisterPlayFabUserResult {
  std::string PlayFabId;
};

struct LoginResult {
  std::string PlayFabId;
  bool NewlyCreated = false;
};

struct LinkAndroidDeviceIDResult {};
struct LinkIOSDeviceIDResult {};
struct LinkCustomIDResult {};

struct UserAndroidDeviceInfo {
  std::string AndroidDeviceId;
};
struct UserIosDeviceInfo {
  std::string IosDeviceId;
};
struct UserCustomIdInfo {
  std::string CustomId;
};

struct UserAccountInfo {
  std::string PlayFabId;
  // Each absent when the account has no ID of that kind linked.
  std::optional<UserCustomIdInfo> CustomIdInfo;
  std::optional<UserIosDeviceInfo> IosDeviceInfo;
  std::optional<UserAndroidDeviceInfo> AndroidDeviceInfo;
};

struct GetAccountInfoResult {
  UserAccountInfo AccountInfo;
};

struct PlayerProfileModel {
  std::string PlayerId;
  std::optional<std::string> DisplayName;  // none until the player sets one
};

struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
};

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;  // key -> JSON text
};

struct UserDataRecord {
  std::string Value;  // JSON text
  std::string LastUpdated;  // ISO 8601, UTC
};

struct GetUserDataResult {
  std::map<std::string, UserDataRecord> Data;
};
using GetUserReadOnlyDataResult = GetUserDataResult;

struct UpdateUserDataResult {};

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;  // as stored: trimmed
};

struct SendAccountRecoveryEmailResult {};

struct CatalogAlternateId {
  std::string Type;
  std::string Value;
};

struct CatalogItem {
  std::string Id;
  std::string ContentType;
  std::vector<std::string> Tags;
  std::vector<CatalogAlternateId> AlternateIds;
  std::map<std::string, std::string> Title;        // language key -> text
  std::map<std::string, std::string> Description;  // language key -> text
  nlohmann::json DisplayProperties = nlohmann::json::object();
};

struct SearchItemsResponse {
  std::vector<CatalogItem> Items;
  std::string ContinuationToken;  // empty after the last page
};

struct InventoryItem {
  std::string Id;  // the catalog ID
  int Amount = 0;
};

struct GetInventoryItemsResponse {
  std::vector<InventoryItem> Items;
  std::string ContinuationToken;  // empty after the last page
};

struct ExecuteFunctionResult {
  std::string FunctionName;
  std::optional<nlohmann::json> FunctionResult;  // none when the function answered nothing
  int ExecutionTimeMilliseconds = 0;
};

struct LogoutResult {};

}  // namespace protocol
