#pragma once
// The one place where the game talks to the backend's client: one operation per call, each with a
// prepared request, a success callback and an error callback (either may be empty). Failures go
// through one handler with a fixed log line. On top: cloud functions with a JSON parameter, the
// error test of their answers, the crash reporter's last call, the time-out retry rule and the
// reward news of a result.
#include <functional>
#include <string>

#include "Scripts/Core/Data/Inventory/InventoryItemReward.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Playfab/SessionRenewal.h"
#include "backend/Client.h"
#include "protocol/Operations.h"

namespace game {

class PlayFabMethodsWrapper {
 public:
  // The labels of the calls: the contract's operation names, but for two the game has always
  // logged under names of its own.
  static constexpr const char* METHOD_NAME_REGISTER_USER = protocol::op::RegisterPlayFabUser::kName.data();
  static constexpr const char* METHOD_NAME_EMAIL_LOGIN = protocol::op::LoginWithEmailAddress::kName.data();
  static constexpr const char* METHOD_NAME_IOS_LOGIN = protocol::op::LoginWithIOSDeviceID::kName.data();
  static constexpr const char* METHOD_NAME_ANDROID_LOGIN = protocol::op::LoginWithAndroidDeviceID::kName.data();
  static constexpr const char* METHOD_NAME_CUSTOM_LOGIN = protocol::op::LoginWithCustomID::kName.data();
  static constexpr const char* METHOD_NAME_IOS_LINK = protocol::op::LinkIOSDeviceID::kName.data();
  static constexpr const char* METHOD_NAME_ANDROID_LINK = protocol::op::LinkAndroidDeviceID::kName.data();
  static constexpr const char* METHOD_NAME_CUSTOM_LINK = "LinkWithCustomID";
  static constexpr const char* METHOD_NAME_GET_ACCOUNT_INFO = protocol::op::GetAccountInfo::kName.data();
  static constexpr const char* METHOD_NAME_GET_TITLE_DATA = protocol::op::GetTitleData::kName.data();
  static constexpr const char* METHOD_NAME_GET_PLAYER_DATA = protocol::op::GetUserData::kName.data();
  static constexpr const char* METHOD_NAME_GET_PLAYER_READOONLY_DATA = protocol::op::GetUserReadOnlyData::kName.data();
  static constexpr const char* METHOD_NAME_UPDATE_PLAYER_DATA = protocol::op::UpdateUserData::kName.data();
  static constexpr const char* METHOD_NAME_GET_PLAYER_PROFILE = protocol::op::GetPlayerProfile::kName.data();
  static constexpr const char* METHOD_NAME_SEARCH_ITEMS = protocol::op::SearchItems::kName.data();
  static constexpr const char* METHOD_NAME_GET_INVENTORY_ITEMS = protocol::op::GetInventoryItems::kName.data();
  static constexpr const char* METHOD_NAME_UPDATE_DISPLAY_NAME = "UpdateDisplayTitleName";
  static constexpr const char* ERROR_RESPONSE_PROPERTY_NAME = "httpCode";

  using ErrorCallback = std::function<void(const backend::BackendError&)>;
  template <class Result>
  using Success = std::function<void(const Result&)>;

  // Any operation of the contract (protocol/Operations.h): the result goes on unchanged, a
  // failure through the one error handler under the label. A call of the session that the backend
  // refused for its session is sent again once the game logged in again (SessionRenewal).
  template <class Operation>
  static void Call(const char* label, const typename Operation::Request& request,
                   Success<typename Operation::Result> onSuccess, ErrorCallback onError, bool resent = false) {
    Client().Call<Operation>(
        request,
        [onSuccess](const typename Operation::Result& result) {
          if (onSuccess) onSuccess(result);
        },
        [label, request, onSuccess, onError, resent](const backend::BackendError& error) {
          if (Operation::kSession == protocol::SessionUse::Needs && !resent && SessionRenewal::IsExpiredSession(error))
            return SessionRenewal::Renew([=] { Call<Operation>(label, request, onSuccess, onError, true); },
                                         [=] { GenericErrorHandler(label, error, onError); });
          GenericErrorHandler(label, error, onError);
        });
  }

  // The game's names for the client's operations: X(method, operation, label).
#define ORBITSNARE_WRAPPED_OPERATIONS(X)                                            \
  X(RegisterPlayFabUser, RegisterPlayFabUser, METHOD_NAME_REGISTER_USER)            \
  X(LoginWithEmailAddress, LoginWithEmailAddress, METHOD_NAME_EMAIL_LOGIN)          \
  X(LoginWithIOSDeviceID, LoginWithIOSDeviceID, METHOD_NAME_IOS_LOGIN)              \
  X(LoginWithAndroidDeviceID, LoginWithAndroidDeviceID, METHOD_NAME_ANDROID_LOGIN)  \
  X(LoginWithCustomID, LoginWithCustomID, METHOD_NAME_CUSTOM_LOGIN)                 \
  X(LinkIOSDeviceID, LinkIOSDeviceID, METHOD_NAME_IOS_LINK)                         \
  X(LinkAndroidDeviceID, LinkAndroidDeviceID, METHOD_NAME_ANDROID_LINK)             \
  X(LinkCustomID, LinkCustomID, METHOD_NAME_CUSTOM_LINK)                            \
  X(GetAccountInfo, GetAccountInfo, METHOD_NAME_GET_ACCOUNT_INFO)                   \
  X(GetPlayerProfile, GetPlayerProfile, METHOD_NAME_GET_PLAYER_PROFILE)             \
  X(GetTitleData, GetTitleData, METHOD_NAME_GET_TITLE_DATA)                         \
  X(GetPlayerData, GetUserData, METHOD_NAME_GET_PLAYER_DATA)                        \
  X(GetPlayerReadyOnlyData, GetUserReadOnlyData, METHOD_NAME_GET_PLAYER_READOONLY_DATA) \
  X(UpdatePlayerData, UpdateUserData, METHOD_NAME_UPDATE_PLAYER_DATA)               \
  X(SearchCatalogItems, SearchItems, METHOD_NAME_SEARCH_ITEMS)                      \
  X(GetInventoryItems, GetInventoryItems, METHOD_NAME_GET_INVENTORY_ITEMS)          \
  X(UpdateUserTitleDisplayName, UpdateUserTitleDisplayName, METHOD_NAME_UPDATE_DISPLAY_NAME)
#define ORBITSNARE_WRAPPED_METHOD(Method, Operation, Label)                                                 \
  static void Method(const protocol::op::Operation::Request& request,                                      \
                     Success<protocol::op::Operation::Result> onSuccess, ErrorCallback onError) {          \
    Call<protocol::op::Operation>(Label, request, std::move(onSuccess), std::move(onError));                \
  }
  ORBITSNARE_WRAPPED_OPERATIONS(ORBITSNARE_WRAPPED_METHOD)
#undef ORBITSNARE_WRAPPED_METHOD
#undef ORBITSNARE_WRAPPED_OPERATIONS

  // Runs one cloud function; the parameter is written with the one JSON codec (a text becomes a
  // JSON string, an enumeration its integer, none null) and sent as text.
  template <class Parameter>
  static void ExecuteAzureFunction(const std::string& functionName, const Parameter& parameter,
                                   Success<backend::ExecuteFunctionResult> onSuccess, ErrorCallback onError) {
    ExecuteAzureFunctionWithText(functionName, ToJsonText(parameter), std::move(onSuccess), std::move(onError));
  }
  static void ExecuteAzureFunctionWithText(const std::string& functionName, const std::string& parameterText,
                                           Success<backend::ExecuteFunctionResult> onSuccess, ErrorCallback onError,
                                           bool resent = false);

  static void GenericErrorHandler(const std::string& methodName, const backend::BackendError& error,
                                  const ErrorCallback& onError);
  // Re-runs at once after one of the two time-out errors while fewer than maxAttempts sends were
  // counted by the caller; any other case ends at the error callback.
  static void CheckForTimeout(const ErrorCallback& onError, const backend::BackendError& error, int attempts,
                              int maxAttempts, const std::function<void()>& rerun);
  // One reward news per item-reward entry, in list order, with that entry's shown items.
  template <class Result>
  static void CheckForNewItems(const Result& result, RewardLabel label) {
    if (!result.ItemRewards) return;
    static const std::vector<ItemInfo> kNothingShown;
    for (const InventoryItemReward& reward : *result.ItemRewards)
      DataEvents::OnRewardedItemsObtainedInvoke(reward.ShownItems ? *reward.ShownItems : kNothingShown, label);
  }

  // The text form of a function result: the JSON text of an object or list, the value itself for a
  // text or number, empty when there is none.
  static std::string ResultText(const backend::ExecuteFunctionResult& answer);

 private:
  static backend::Client& Client();
  static bool IsResultError(const backend::ExecuteFunctionResult& answer);
};

}  // namespace game
