/*
 * Pairs plain structs with Members templates that give each field its JSON key and its rule, so
 * one list serves both directions. Operations.h names these records as its result column, and the
 * generated calls and dispatch reach them through that. A field added to a struct but left out of
 * its Members never reaches the wire. Records used inside others are defined first, because a
 * member needs a complete type. The records hold data only; nothing is shared between them.
 */
#pragma once
// The results of the backend's operations, each with its one member list: the service writes its
// answer through it and the client reads the answer through it, into what its success callbacks
// receive. JSON values the contract leaves open are held as RawJson, so that this header stays
// free of the JSON library.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/JsonRecord.h"
#include "protocol/RawJson.h"

namespace protocol {

// A login's or a registration's answer carries the new session's ticket; the client keeps it.
struct RegisterPlayFabUserResult {
  std::string PlayFabId;
  std::string SessionTicket;
};

void Members(auto& visit, RecordOf<RegisterPlayFabUserResult> auto& r) {
  visit("PlayFabId", r.PlayFabId, kRequired);
  // The ticket is required because both a registration and a login open a session, and later calls
  // rest on it.
  visit("SessionTicket", r.SessionTicket, kRequired);
}
ORBITSNARE_JSON_RECORD(RegisterPlayFabUserResult)

struct LoginResult {
  std::string PlayFabId;
  bool NewlyCreated = false;
  // The initializer lets the answer be built from the ID and the flag alone, with the ticket
  // filled in afterwards. It must be set before the answer is written, as the member list requires
  // it.
  std::string SessionTicket{};
};

// All five login operations answer with this record, so a change here touches every way of logging
// in.
void Members(auto& visit, RecordOf<LoginResult> auto& r) {
  visit("PlayFabId", r.PlayFabId, kRequired);
  visit("NewlyCreated", r.NewlyCreated);
  visit("SessionTicket", r.SessionTicket, kRequired);
}
ORBITSNARE_JSON_RECORD(LoginResult)

struct LinkAndroidDeviceIDResult {};
// Empty, yet a type of its own: each operation can gain a member later without changing the other
// two.
struct LinkIOSDeviceIDResult {};
struct LinkCustomIDResult {};

// A record without members still needs its overload, as the generic code finds a record's list by
// its type. The parameters are unnamed because nothing is visited.
void Members(auto&, RecordOf<LinkAndroidDeviceIDResult> auto&) {}
void Members(auto&, RecordOf<LinkIOSDeviceIDResult> auto&) {}
void Members(auto&, RecordOf<LinkCustomIDResult> auto&) {}
ORBITSNARE_JSON_RECORD(LinkAndroidDeviceIDResult)
ORBITSNARE_JSON_RECORD(LinkIOSDeviceIDResult)
ORBITSNARE_JSON_RECORD(LinkCustomIDResult)

struct UserAndroidDeviceInfo {
  // Each linked ID sits in a small record of its own, so it travels as a nested object:
  // {"CustomIdInfo":{"CustomId":"abc"}} rather than a bare text.
  std::string AndroidDeviceId;
};
struct UserIosDeviceInfo {
  std::string IosDeviceId;
};
struct UserCustomIdInfo {
  std::string CustomId;
};
struct UserGoogleInfo {
  std::string GoogleId;  // the games account linked
};

void Members(auto& visit, RecordOf<UserAndroidDeviceInfo> auto& r) { visit("AndroidDeviceId", r.AndroidDeviceId); }
void Members(auto& visit, RecordOf<UserIosDeviceInfo> auto& r) { visit("IosDeviceId", r.IosDeviceId); }
void Members(auto& visit, RecordOf<UserCustomIdInfo> auto& r) { visit("CustomId", r.CustomId); }
void Members(auto& visit, RecordOf<UserGoogleInfo> auto& r) { visit("GoogleId", r.GoogleId); }
ORBITSNARE_JSON_RECORD(UserAndroidDeviceInfo)
ORBITSNARE_JSON_RECORD(UserIosDeviceInfo)
ORBITSNARE_JSON_RECORD(UserCustomIdInfo)
ORBITSNARE_JSON_RECORD(UserGoogleInfo)

struct UserAccountInfo {
  std::string PlayFabId;
  // Each absent when the account has no ID of that kind linked.
  std::optional<UserCustomIdInfo> CustomIdInfo;
  std::optional<UserIosDeviceInfo> IosDeviceInfo;
  std::optional<UserAndroidDeviceInfo> AndroidDeviceInfo;
  // Anyone filling this record by position must keep the order custom, iOS, Android, Google. The
  // initializer lets the last one be left out.
  std::optional<UserGoogleInfo> GoogleInfo{};
};

void Members(auto& visit, RecordOf<UserAccountInfo> auto& r) {
  visit("PlayFabId", r.PlayFabId, kRequired);
  // An ID that is not linked is left out of the answer, so the client tells a missing link by the
  // empty optional and not by an empty text.
  visit("CustomIdInfo", r.CustomIdInfo, kOmittedWhenEmpty);
  visit("IosDeviceInfo", r.IosDeviceInfo, kOmittedWhenEmpty);
  visit("AndroidDeviceInfo", r.AndroidDeviceInfo, kOmittedWhenEmpty);
  visit("GoogleInfo", r.GoogleInfo, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(UserAccountInfo)

struct GetAccountInfoResult {
  UserAccountInfo AccountInfo;
};

void Members(auto& visit, RecordOf<GetAccountInfoResult> auto& r) { visit("AccountInfo", r.AccountInfo, kRequired); }
ORBITSNARE_JSON_RECORD(GetAccountInfoResult)

struct PlayerProfileModel {
  std::string PlayerId;
  std::optional<std::string> DisplayName;  // none until the player sets one
};

void Members(auto& visit, RecordOf<PlayerProfileModel> auto& r) {
  visit("PlayerId", r.PlayerId, kRequired);
  visit("DisplayName", r.DisplayName, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(PlayerProfileModel)

struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
};

void Members(auto& visit, RecordOf<GetPlayerProfileResult> auto& r) { visit("PlayerProfile", r.PlayerProfile, kRequired); }
ORBITSNARE_JSON_RECORD(GetPlayerProfileResult)

struct GetTitleDataResult {
  // Each value is JSON inside a JSON string, so it is parsed a second time after the answer
  // itself. A value sent as "{\"max\":3}" arrives here as the text {"max":3}.
  std::map<std::string, std::string> Data;  // key -> JSON text
};

void Members(auto& visit, RecordOf<GetTitleDataResult> auto& r) { visit("Data", r.Data); }
ORBITSNARE_JSON_RECORD(GetTitleDataResult)

struct UserDataRecord {
  std::string Value;        // JSON text
  std::string LastUpdated;  // ISO 8601, UTC
};

void Members(auto& visit, RecordOf<UserDataRecord> auto& r) {
  // Required, as an entry without its value tells the reader nothing; the time beside it is not.
  visit("Value", r.Value, kRequired);
  visit("LastUpdated", r.LastUpdated);
}
ORBITSNARE_JSON_RECORD(UserDataRecord)

struct GetUserDataResult {
  // The read-only data's result is an alias of this type, so the one Members below serves both
  // operations. A second overload for the alias would be a redefinition.
  std::map<std::string, UserDataRecord> Data;
};
using GetUserReadOnlyDataResult = GetUserDataResult;

void Members(auto& visit, RecordOf<GetUserDataResult> auto& r) { visit("Data", r.Data); }
ORBITSNARE_JSON_RECORD(GetUserDataResult)

struct UpdateUserDataResult {};

void Members(auto&, RecordOf<UpdateUserDataResult> auto&) {}
ORBITSNARE_JSON_RECORD(UpdateUserDataResult)

struct UpdateUserTitleDisplayNameResult {
  // It can differ from the name sent: " Ada " comes back as "Ada". The answer's text is therefore
  // the one to show and keep.
  std::string DisplayName;  // as stored: trimmed
};

void Members(auto& visit, RecordOf<UpdateUserTitleDisplayNameResult> auto& r) {
  visit("DisplayName", r.DisplayName, kRequired);
}
ORBITSNARE_JSON_RECORD(UpdateUserTitleDisplayNameResult)

struct SendAccountRecoveryEmailResult {};

void Members(auto&, RecordOf<SendAccountRecoveryEmailResult> auto&) {}
ORBITSNARE_JSON_RECORD(SendAccountRecoveryEmailResult)

struct CatalogAlternateId {
  std::string Type;
  std::string Value;
};

void Members(auto& visit, RecordOf<CatalogAlternateId> auto& r) {
  visit("Type", r.Type);
  visit("Value", r.Value);
}
ORBITSNARE_JSON_RECORD(CatalogAlternateId)

struct CatalogItem {
  std::string Id;
  std::string ContentType;
  std::vector<std::string> Tags;
  std::vector<CatalogAlternateId> AlternateIds;
  std::map<std::string, std::string> Title;        // language key -> text
  std::map<std::string, std::string> Description;  // language key -> text
  // A default RawJson holds null. Starting from an empty object keeps an item without properties
  // an object for whoever looks into it.
  RawJson DisplayProperties = RawJson::EmptyObject();
};

void Members(auto& visit, RecordOf<CatalogItem> auto& r) {
  visit("Id", r.Id, kRequired);
  visit("ContentType", r.ContentType);
  visit("Tags", r.Tags);
  visit("AlternateIds", r.AlternateIds);
  // Title and Description are left out when they hold no language, while the lists above carry no
  // such mark.
  visit("Title", r.Title, kOmittedWhenEmpty);
  visit("Description", r.Description, kOmittedWhenEmpty);
  visit("DisplayProperties", r.DisplayProperties);
}
ORBITSNARE_JSON_RECORD(CatalogItem)

struct SearchItemsResponse {
  std::vector<CatalogItem> Items;
  // Goes back in the next request's ContinuationToken, and the loop ends when it comes back empty.
  // With 120 items and full pages of 50, that is three calls.
  std::string ContinuationToken;  // empty after the last page
};

void Members(auto& visit, RecordOf<SearchItemsResponse> auto& r) {
  visit("Items", r.Items, kRequired);
  visit("ContinuationToken", r.ContinuationToken, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(SearchItemsResponse)

struct InventoryItem {
  std::string Id;  // the catalog ID
  int Amount = 0;
};

void Members(auto& visit, RecordOf<InventoryItem> auto& r) {
  visit("Id", r.Id, kRequired);
  // Required despite the default, so that an answer lacking the amount is not read as an amount of
  // 0.
  visit("Amount", r.Amount, kRequired);
}
ORBITSNARE_JSON_RECORD(InventoryItem)

struct GetInventoryItemsResponse {
  std::vector<InventoryItem> Items;
  std::string ContinuationToken;  // empty after the last page
};

void Members(auto& visit, RecordOf<GetInventoryItemsResponse> auto& r) {
  visit("Items", r.Items, kRequired);
  visit("ContinuationToken", r.ContinuationToken, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(GetInventoryItemsResponse)

struct ExecuteFunctionResult {
  std::string FunctionName;
  // RawJson always holds some value, if only null, so it takes the optional to say that there was
  // no answer.
  std::optional<RawJson> FunctionResult;  // none when the function answered nothing
  int ExecutionTimeMilliseconds = 0;
};

void Members(auto& visit, RecordOf<ExecuteFunctionResult> auto& r) {
  visit("FunctionName", r.FunctionName, kRequired);
  visit("FunctionResult", r.FunctionResult, kOmittedWhenEmpty);
  visit("ExecutionTimeMilliseconds", r.ExecutionTimeMilliseconds);
}
ORBITSNARE_JSON_RECORD(ExecuteFunctionResult)

struct LogoutResult {};

void Members(auto&, RecordOf<LogoutResult> auto&) {}
ORBITSNARE_JSON_RECORD(LogoutResult)

}  // namespace protocol
