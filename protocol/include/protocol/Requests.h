#pragma once
// The requests of the backend's operations, shaped like the hosted backend's, each with its one
// member list: the client writes a request through it and the service reads it through it, holding
// it to the rules the list gives (and to the service's strict reading, JsonCodec.h). The texts that
// may be left empty are not sent then.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/JsonRecord.h"

namespace protocol {

// The bounds the service holds requests to (a text without one: JsonReadOptions::maxTextBytes).
inline constexpr MaxBytes kLinkedIdBytes{128};
inline constexpr MaxBytes kPasswordBytes{256};
inline constexpr MaxBytes kGamesAuthCodeBytes{512};
inline constexpr MaxBytes kFunctionNameBytes{128};
inline constexpr MaxItems kMaxDataKeys{100};
inline constexpr int kMaxPageItems = 50;
inline constexpr Range kPageItems{1, kMaxPageItems};

struct RegisterPlayFabUserRequest {
  std::string Email;
  std::string Password;
  bool RequireBothUsernameAndEmail = false;
  std::string TitleId{};
};

void Members(auto& visit, RecordOf<RegisterPlayFabUserRequest> auto& r) {
  visit("Email", r.Email, kRequired);
  visit("Password", r.Password, kRequired, kPasswordBytes);
  visit("RequireBothUsernameAndEmail", r.RequireBothUsernameAndEmail);
  visit("TitleId", r.TitleId, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(RegisterPlayFabUserRequest)

struct LoginWithEmailAddressRequest {
  std::string Email;
  std::string Password;
  std::string TitleId{};
};

void Members(auto& visit, RecordOf<LoginWithEmailAddressRequest> auto& r) {
  visit("Email", r.Email, kRequired);
  visit("Password", r.Password, kRequired, kPasswordBytes);
  visit("TitleId", r.TitleId, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(LoginWithEmailAddressRequest)

struct LoginWithAndroidDeviceIDRequest {
  std::string AndroidDeviceId;
  std::string TitleId{};
  bool CreateAccount = false;
};

void Members(auto& visit, RecordOf<LoginWithAndroidDeviceIDRequest> auto& r) {
  visit("AndroidDeviceId", r.AndroidDeviceId, kRequired, kLinkedIdBytes);
  visit("TitleId", r.TitleId, kOmittedWhenEmpty);
  visit("CreateAccount", r.CreateAccount);
}
ORBITSNARE_JSON_RECORD(LoginWithAndroidDeviceIDRequest)

struct LoginWithIOSDeviceIDRequest {
  std::string DeviceId;
  std::string TitleId{};
  bool CreateAccount = false;
};

void Members(auto& visit, RecordOf<LoginWithIOSDeviceIDRequest> auto& r) {
  visit("DeviceId", r.DeviceId, kRequired, kLinkedIdBytes);
  visit("TitleId", r.TitleId, kOmittedWhenEmpty);
  visit("CreateAccount", r.CreateAccount);
}
ORBITSNARE_JSON_RECORD(LoginWithIOSDeviceIDRequest)

struct LoginWithCustomIDRequest {
  std::string CustomId;
  std::string TitleId{};
  bool CreateAccount = false;
};

void Members(auto& visit, RecordOf<LoginWithCustomIDRequest> auto& r) {
  visit("CustomId", r.CustomId, kRequired, kLinkedIdBytes);
  visit("TitleId", r.TitleId, kOmittedWhenEmpty);
  visit("CreateAccount", r.CreateAccount);
}
ORBITSNARE_JSON_RECORD(LoginWithCustomIDRequest)

// The code is good once and for a few minutes; it is a secret and is never logged.
struct LoginWithGoogleAccountRequest {
  std::string ServerAuthCode;
  std::string TitleId{};
  bool CreateAccount = false;
};

void Members(auto& visit, RecordOf<LoginWithGoogleAccountRequest> auto& r) {
  visit("ServerAuthCode", r.ServerAuthCode, kRequired, kGamesAuthCodeBytes);
  visit("TitleId", r.TitleId, kOmittedWhenEmpty);
  visit("CreateAccount", r.CreateAccount);
}
ORBITSNARE_JSON_RECORD(LoginWithGoogleAccountRequest)

struct LinkAndroidDeviceIDRequest {
  std::string AndroidDeviceId;
  bool ForceLink = false;  // take the ID from another account, and replace this account's own
};

void Members(auto& visit, RecordOf<LinkAndroidDeviceIDRequest> auto& r) {
  visit("AndroidDeviceId", r.AndroidDeviceId, kRequired, kLinkedIdBytes);
  visit("ForceLink", r.ForceLink);
}
ORBITSNARE_JSON_RECORD(LinkAndroidDeviceIDRequest)

struct LinkIOSDeviceIDRequest {
  std::string DeviceId;
  bool ForceLink = false;
};

void Members(auto& visit, RecordOf<LinkIOSDeviceIDRequest> auto& r) {
  visit("DeviceId", r.DeviceId, kRequired, kLinkedIdBytes);
  visit("ForceLink", r.ForceLink);
}
ORBITSNARE_JSON_RECORD(LinkIOSDeviceIDRequest)

struct LinkCustomIDRequest {
  std::string CustomId;
  bool ForceLink = false;
};

void Members(auto& visit, RecordOf<LinkCustomIDRequest> auto& r) {
  visit("CustomId", r.CustomId, kRequired, kLinkedIdBytes);
  visit("ForceLink", r.ForceLink);
}
ORBITSNARE_JSON_RECORD(LinkCustomIDRequest)

struct GetAccountInfoRequest {};

void Members(auto&, RecordOf<GetAccountInfoRequest> auto&) {}
ORBITSNARE_JSON_RECORD(GetAccountInfoRequest)

struct GetPlayerProfileRequest {
  std::string PlayFabId;  // when sent, it must be the session's own player
};

void Members(auto& visit, RecordOf<GetPlayerProfileRequest> auto& r) { visit("PlayFabId", r.PlayFabId, kOmittedWhenEmpty); }
ORBITSNARE_JSON_RECORD(GetPlayerProfileRequest)

struct GetTitleDataRequest {
  std::vector<std::string> Keys;  // none: every key
};

void Members(auto& visit, RecordOf<GetTitleDataRequest> auto& r) {
  visit("Keys", r.Keys, kOmittedWhenEmpty, kMaxDataKeys);
}
ORBITSNARE_JSON_RECORD(GetTitleDataRequest)

// For both the user data and the read-only data.
struct GetUserDataRequest {
  std::string PlayFabId{};  // when sent, it must be the session's own player
  std::vector<std::string> Keys{};
};

void Members(auto& visit, RecordOf<GetUserDataRequest> auto& r) {
  visit("PlayFabId", r.PlayFabId, kOmittedWhenEmpty);
  visit("Keys", r.Keys, kOmittedWhenEmpty, kMaxDataKeys);
}
ORBITSNARE_JSON_RECORD(GetUserDataRequest)

// The only user data the client writes: one key, its value a JSON text.
struct UpdateUserDataRequest {
  std::map<std::string, std::string> Data;  // key -> JSON text
};

void Members(auto& visit, RecordOf<UpdateUserDataRequest> auto& r) {
  visit("Data", r.Data, MaxItems{1}, MaxBytes{1024});
}
ORBITSNARE_JSON_RECORD(UpdateUserDataRequest)

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
};

void Members(auto& visit, RecordOf<UpdateUserTitleDisplayNameRequest> auto& r) {
  visit("DisplayName", r.DisplayName, kRequired);
}
ORBITSNARE_JSON_RECORD(UpdateUserTitleDisplayNameRequest)

struct SendAccountRecoveryEmailRequest {
  std::string Email;
  std::string TitleId{};
};

void Members(auto& visit, RecordOf<SendAccountRecoveryEmailRequest> auto& r) {
  visit("Email", r.Email, kRequired);
  visit("TitleId", r.TitleId, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(SendAccountRecoveryEmailRequest)

struct SearchItemsRequest {
  int Count = kMaxPageItems;
  std::string ContinuationToken{};  // none for the first page
};

void Members(auto& visit, RecordOf<SearchItemsRequest> auto& r) {
  visit("Count", r.Count, kPageItems);
  visit("ContinuationToken", r.ContinuationToken, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(SearchItemsRequest)

struct GetInventoryItemsRequest {
  int Count = kMaxPageItems;
  std::string ContinuationToken{};
};

void Members(auto& visit, RecordOf<GetInventoryItemsRequest> auto& r) {
  visit("Count", r.Count, kPageItems);
  visit("ContinuationToken", r.ContinuationToken, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(GetInventoryItemsRequest)

struct ExecuteFunctionRequest {
  std::string FunctionName;
  // The parameter's JSON text, sent as a text; the service bounds it with the body it came in.
  std::optional<std::string> FunctionParameter{};
  bool GeneratePlayStreamEvent = false;
};

void Members(auto& visit, RecordOf<ExecuteFunctionRequest> auto& r) {
  visit("FunctionName", r.FunctionName, kRequired, kFunctionNameBytes);
  visit("FunctionParameter", r.FunctionParameter, kOmittedWhenEmpty, kAnyLength);
  visit("GeneratePlayStreamEvent", r.GeneratePlayStreamEvent);
}
ORBITSNARE_JSON_RECORD(ExecuteFunctionRequest)

struct LogoutRequest {};

void Members(auto&, RecordOf<LogoutRequest> auto&) {}
ORBITSNARE_JSON_RECORD(LogoutRequest)

}  // namespace protocol
