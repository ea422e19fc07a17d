#pragma once
// What the backend manager's parts (sign-in, download, cloud functions) share: the callback types
// of their operations, the time-out rule of a re-sent cloud function, an answer read as its record,
// and the local data the answers go to.
#include <functional>
#include <optional>
#include <string>

#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "backend/Client.h"
#include "protocol/CloudFunctions.h"

namespace game {

class PersistentData;
class ServerData;

namespace playfab {

// Sends allowed for a cloud function the contract re-sends after a time-out.
inline constexpr int MAX_ATTEMPTS = 3;

using Callback = std::function<void()>;
using ErrorCallback = std::function<void(const backend::BackendError&)>;
using MessageCallback = std::function<void(const std::string&)>;
// Handed the cloud function's answer as it came, for callers that read it themselves.
using AnswerCallback = std::function<void(const backend::ExecuteFunctionResult&)>;

// The error callback of one send: after a time-out of a function the contract re-sends, resend
// runs with the next attempt while fewer than MAX_ATTEMPTS were made; anything else is onError's.
ErrorCallback ResendOnTimeOut(const protocol::CloudFunction& function, int attempt, ErrorCallback onError,
                              std::function<void(int nextAttempt)> resend);

backend::BackendError ClientError(const std::string& message);

// The answer read as its record. Without a function result, or when it does not decode, the error
// callback hears of it and there is none.
template <class Record>
std::optional<Record> DecodeAnswer(const backend::ExecuteFunctionResult& answer, const std::string& functionName,
                                   const ErrorCallback& onError) {
  if (!answer.FunctionResult) {
    if (onError) onError(ClientError("Client error! " + functionName + " answered nothing"));
    return std::nullopt;
  }
  auto record = FromJsonText<Record>(PlayFabMethodsWrapper::ResultText(answer), functionName);
  if (!record && onError) onError(ClientError("Client error! The answer of " + functionName + " cannot be read"));
  return record;
}

// The backend's data as this device mirrors it; logs when there is none to apply answers to.
ServerData* Mirror();
// This installation's settings; none without local storage.
PersistentData* Settings();
// The player ID this installation keeps; empty before the first login.
std::string StoredPlayerId();

}  // namespace playfab
}  // namespace game
