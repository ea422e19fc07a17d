#include "Scripts/Manager/PlayFab/PlayFabCommon.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"

namespace game::playfab {

ErrorCallback ResendOnTimeOut(const protocol::CloudFunction& function, int attempt, ErrorCallback onError,
                              std::function<void(int nextAttempt)> resend) {
  if (!function.Resent()) return onError;
  return [attempt, onError, resend = std::move(resend)](const backend::BackendError& error) {
    PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [&] { resend(attempt + 1); });
  };
}

backend::BackendError ClientError(const std::string& message) {
  backend::BackendError error;
  error.ErrorMessage = message;
  return error;
}

ServerData* Mirror() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  ServerData* mirror = storage ? storage->ServerData.Get() : nullptr;
  if (!mirror) engine::Log::Error("[PlayfabManager] There is no server data to apply the backend's answers to");
  return mirror;
}

PersistentData* Settings() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage ? &storage->PersistentData : nullptr;
}

std::string StoredPlayerId() {
  PersistentData* settings = Settings();
  return settings ? settings->PlayFabPlayerId().value_or("") : std::string{};
}

}  // namespace game::playfab
