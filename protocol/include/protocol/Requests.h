#pragma once
// The requests of the backend's operations, shaped like the hosted backend's. Empty texts are not sent.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace protocol {

struct RegisterPlayFabUserRequest {
  std::string Email;
  std::string Password;
  bool RequireBothUsernameAndEmail = false;
};

struct LoginWithEmailAddressRequest {
  std::string Email;
  std::string Password;
};

struct LoginWithAndroidDeviceIDRequest {
  std::string AndroidDeviceId;
  std::string TitleId{};
  bool CreateAccount = false;
};

struct LoginWithIOSDeviceIDRequest {
  std::string DeviceId;
  std::string TitleId{};
  bool CreateAccount = false;
};

struct LoginWithCustomIDRequest {
  std::string CustomId;
  std::string TitleId{};
  bool CreateAccount = false;
};

// The code is good once and for a few minutes; it is a secret and is never logged.
struct LoginWithGoogleAccountRequest {
  std::string ServerAuthCode;
  std::string TitleId{};
  bool CreateAccount = false;
};

struct LinkAndroidDeviceIDRequest {
  std::string AndroidDeviceId;
  bool ForceLink = false;  // take the ID from another account, and replace this account's own
};

struct LinkIOSDeviceIDRequest {
  std::string DeviceId;
  bool ForceLink = false;
};

struct LinkCustomIDRequest {
  std::string CustomId;
  bool ForceLink = false;
};

struct GetAccountInfoRequest {};

struct GetPlayerProfileRequest {
  std::string PlayFabId;  // when sent, it must be the session's own player
};

struct GetTitleDataRequest {
  std::vector<std::string> Keys;  // none: every key
};

// For both the user data and the read-only data.
struct GetUserDataRequest {
  std::string PlayFabId{};  // when sent, it must be the session's own player
  std::vector<std::string> Keys{};
};

struct UpdateUserDataRequest {
  std::map<std::string, std::string> Data;  // key -> JSON text
};

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
};

struct SendAccountRecoveryEmailRequest {
  std::string Email;
  std::string TitleId{};
};

struct SearchItemsRequest {
  int Count = 50;
  std::string ContinuationToken{};  // none for the first page
};

struct GetInventoryItemsRequest {
  int Count = 50;
  std::string ContinuationToken{};
};

struct ExecuteFunctionRequest {
  std::string FunctionName;
  std::optional<std::string> FunctionParameter{};  // the parameter's JSON text, sent as a text
  bool GeneratePlayStreamEvent = false;
};

struct LogoutRequest {};

}  // namespace protocol
