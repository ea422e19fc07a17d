#pragma once
// The backend manager's sign-in and account operations: the four logins (e-mail, registration,
// stored device ID, the developer start), each handing over to the download once the backend took
// the credentials (an e-mail login links this device first); the password reset, display name and
// fitness information.
#include <functional>
#include <string>

#include "Scripts/Core/PartRef.h"
#include "Scripts/Core/Playfab/PlayfabAuthenticator.h"
#include "Scripts/Manager/PlayFab/PlayFabCommon.h"
#include "Scripts/Manager/PlayFab/PlayFabDownload.h"

namespace game {

class PlayFabSignIn {
 public:
  using Callback = playfab::Callback;
  using ErrorCallback = playfab::ErrorCallback;
  using MessageCallback = playfab::MessageCallback;

  // The owner's life bounds every answer's handling; each login starts a new download.
  PlayFabSignIn(engine::Component& owner, PlayFabDownload& download);

  // From a successful login until SignOut.
  bool IsLoggedIn() const { return _isLoggedIn; }
  void SignOut() { _isLoggedIn = false; }

  // Each success callback hears that the backend accepted the credentials, before the device is
  // linked and before any download; a later failure still reaches the same error callback.
  void RegisterUser(const std::string& email, const std::string& password, Callback onSuccess,
                    ErrorCallback onError);
  void LoginUser(const std::string& email, const std::string& password, Callback onSuccess, ErrorCallback onError);
  void LoginWithDeviceId(Callback onSuccess, ErrorCallback onError);
  // Only works in the development environment.
  void DebugLogin(Callback onSuccess, ErrorCallback onError, bool developmentEnvironment);

  void ResetPassword(const std::string& email, Callback onSuccess, MessageCallback onError);
  void UpdateDisplayName(const std::string& newName, Callback onSuccess, MessageCallback onError);
  // Uploads the player's weight and height.
  void UpdateFitnessInfoData(Callback onSuccess, ErrorCallback onError);

 private:
  template <class Result>
  std::function<void(const Result&)> ThenDownload(Callback onSuccess, ErrorCallback onError, bool linkDevice);
  void AfterLoginActions(const std::string& playerId, ErrorCallback onError);
  PartRef<PlayFabSignIn> Self() { return {_owner, *this}; }

  engine::Component& _owner;
  PlayFabDownload& _download;
  PlayfabAuthenticator _authenticator;
  bool _isLoggedIn = false;
};

}  // namespace game
