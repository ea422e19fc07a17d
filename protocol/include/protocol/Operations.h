#pragma once
// The backend's operations, one line each: the name the client calls and the service dispatches
// by, the request and result records, and what the call does to the session. The client's calls,
// their wire form and the service's dispatch are all generated from this one list; adding an
// operation is a line here, its records, its wire form and its rule in the service.
//
// The session column: Opens (a login or sign-up; the answer carries the new session's ticket),
// None (answered without a session), Needs (the session's player only), Ends (needs it, then
// forgets it).
#include <string_view>

#include "protocol/Requests.h"
#include "protocol/Results.h"

// X(name, request record, result record, session)
#define ORBITSNARE_BACKEND_OPERATIONS(X)                                                                  \
  X(RegisterPlayFabUser, RegisterPlayFabUserRequest, RegisterPlayFabUserResult, Opens)                   \
  X(LoginWithEmailAddress, LoginWithEmailAddressRequest, LoginResult, Opens)                             \
  X(LoginWithAndroidDeviceID, LoginWithAndroidDeviceIDRequest, LoginResult, Opens)                       \
  X(LoginWithIOSDeviceID, LoginWithIOSDeviceIDRequest, LoginResult, Opens)                               \
  X(LoginWithCustomID, LoginWithCustomIDRequest, LoginResult, Opens)                                     \
  /* The phone's games service vouches for the player with a one-time server authentication code. */   \
  X(LoginWithGoogleAccount, LoginWithGoogleAccountRequest, LoginResult, Opens)                           \
  /* Always answers success: nothing tells whether an account has that e-mail address. */                \
  X(SendAccountRecoveryEmail, SendAccountRecoveryEmailRequest, SendAccountRecoveryEmailResult, None)     \
  X(LinkAndroidDeviceID, LinkAndroidDeviceIDRequest, LinkAndroidDeviceIDResult, Needs)                   \
  X(LinkIOSDeviceID, LinkIOSDeviceIDRequest, LinkIOSDeviceIDResult, Needs)                               \
  X(LinkCustomID, LinkCustomIDRequest, LinkCustomIDResult, Needs)                                        \
  X(GetAccountInfo, GetAccountInfoRequest, GetAccountInfoResult, Needs)                                  \
  X(GetPlayerProfile, GetPlayerProfileRequest, GetPlayerProfileResult, Needs)                            \
  X(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult, Needs) \
  X(GetTitleData, GetTitleDataRequest, GetTitleDataResult, Needs)                                        \
  X(GetUserData, GetUserDataRequest, GetUserDataResult, Needs)                                           \
  X(GetUserReadOnlyData, GetUserDataRequest, GetUserReadOnlyDataResult, Needs)                           \
  X(UpdateUserData, UpdateUserDataRequest, UpdateUserDataResult, Needs)                                  \
  X(SearchItems, SearchItemsRequest, SearchItemsResponse, Needs)                                         \
  X(GetInventoryItems, GetInventoryItemsRequest, GetInventoryItemsResponse, Needs)                       \
  X(ExecuteFunction, ExecuteFunctionRequest, ExecuteFunctionResult, Needs)                               \
  X(Logout, LogoutRequest, LogoutResult, Ends)

namespace protocol {

enum class SessionUse { Opens, None, Needs, Ends };

// One type per operation, for code that is generic over them: op::GetTitleData::Request, ::Result,
// ::kName, ::kSession.
namespace op {
#define ORBITSNARE_OPERATION_TYPE(Name, RequestRecord, ResultRecord, Session) \
  struct Name {                                                             \
    using Request = RequestRecord;                                          \
    using Result = ResultRecord;                                            \
    static constexpr std::string_view kName = #Name;                        \
    static constexpr SessionUse kSession = SessionUse::Session;             \
  };
ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_OPERATION_TYPE)
#undef ORBITSNARE_OPERATION_TYPE
}  // namespace op

struct OperationInfo {
  std::string_view name;
  SessionUse session;
};

inline constexpr OperationInfo kOperations[] = {
#define ORBITSNARE_OPERATION_INFO(Name, RequestRecord, ResultRecord, Session) {#Name, SessionUse::Session},
    ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_OPERATION_INFO)
#undef ORBITSNARE_OPERATION_INFO
};

}  // namespace protocol
