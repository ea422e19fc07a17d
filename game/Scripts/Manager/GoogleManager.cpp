#include "Scripts/Manager/GoogleManager.h"

#include "Scripts/Core/Playfab/BackendConnection.h"
#include "device/GamesService.h"

namespace game {

void GoogleManager::Awake() {
  if (s_instance && s_instance != this) {
    engine::Destroy(*this);
    return;
  }
  s_instance = this;
}

void GoogleManager::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

void GoogleManager::LoginWithGoogle(Callback onSuccess, MessageCallback onError) {
  if (device::GamesService::IsAuthenticated()) {
    engine::Log::Info("User was already authenitcated -> Signing out");
    device::GamesService::SignOut();
  }
  const auto self = Self<GoogleManager>();
  device::GamesService::Authenticate([self, onSuccess, onError](bool success, const std::string& message) {
    if (!success) {
      engine::Log::Info("Could not sign in to Google " + message);
      if (onError) onError("Could not sign in to Google: " + message);
      return;
    }
    engine::Log::Info("Google Signin successful -> " + message);
    const auto code = device::GamesService::GetServerAuthCode();
    if (!code || code->empty()) {
      if (onError) onError("Could not get Server Authentication Code");
      return;
    }
    backend::Client& client = BackendConnection::Client();
    client.LoginWithGoogleAccount(
        {*code, client.TitleId(), true},
        [self, onSuccess](const backend::LoginResult& result) {
          engine::Log::Info("loggin into playfab with google success");
          if (self) self->_newlyCreated = result.NewlyCreated;
          if (onSuccess) onSuccess();
        },
        [onError](const backend::BackendError& error) {
          const std::string text = "Could not login to playfab through google: " + error.ErrorMessage;
          engine::Log::Info(text);
          if (onError) onError(text);
        });
  });
}

}  // namespace game
