#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/ServerResults/BackendErrorJson.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "crashreport/CrashReport.h"

namespace game {

backend::Client& PlayFabMethodsWrapper::Client() { return BackendConnection::Client(); }

void PlayFabMethodsWrapper::ExecuteAzureFunctionWithText(const std::string& functionName,
                                                         const std::string& parameterText,
                                                         Success<backend::ExecuteFunctionResult> onSuccess,
                                                         ErrorCallback onError, bool resent) {
  backend::ExecuteFunctionRequest request;
  request.FunctionName = functionName;
  request.FunctionParameter = parameterText;
  request.GeneratePlayStreamEvent = true;
  auto whenAnswered = [functionName, parameterText, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
    const std::string resultText = ResultText(answer);
    crashreport::SetContext("Last API Call",
                            {{"FunctionName", functionName}, {"Request", parameterText}, {"Response", resultText}});
    if (IsResultError(answer)) {
      engine::Log::Error("[PlayFabMethodsWrapper] Error calling " + functionName);
      backend::BackendError error;
      if (auto decoded = FromJson<backend::BackendError>(answer.FunctionResult->Value(), functionName + " error")) error = *decoded;
      if (onError) onError(error);
      return;
    }
    if (onSuccess) onSuccess(answer);
  };
  auto whenFailed = [functionName, parameterText, onSuccess, onError, resent](const backend::BackendError& error) {
    if (!resent && SessionRenewal::IsExpiredSession(error))
      return SessionRenewal::Renew(
          [=] { ExecuteAzureFunctionWithText(functionName, parameterText, onSuccess, onError, true); },
          [=] { GenericErrorHandler(functionName, error, onError); });
    GenericErrorHandler(functionName, error, onError);
  };
  Client().ExecuteFunction(request, std::move(whenAnswered), std::move(whenFailed));
}

void PlayFabMethodsWrapper::GenericErrorHandler(const std::string& methodName, const backend::BackendError& error,
                                                const ErrorCallback& onError) {
  engine::Log::Error("[PlayFabMethodsWrapper] " + methodName + " had an error -> " + error.ErrorMessage);
  if (onError) onError(error);
}

void PlayFabMethodsWrapper::CheckForTimeout(const ErrorCallback& onError, const backend::BackendError& error,
                                            int attempts, int maxAttempts, const std::function<void()>& rerun) {
  const bool timedOut = error.Error == backend::ErrorCodes::CloudScriptTimeout ||
                        error.Error == backend::ErrorCodes::CloudFunctionTimeout;
  if (timedOut && attempts < maxAttempts) {
    if (rerun) rerun();
    return;
  }
  if (onError) onError(error);
}

std::string PlayFabMethodsWrapper::ResultText(const backend::ExecuteFunctionResult& answer) {
  if (!answer.FunctionResult) return {};
  const auto& value = answer.FunctionResult->Value();
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PlayFabMethodsWrapper::IsResultError(const backend::ExecuteFunctionResult& answer) {
  if (!answer.FunctionResult) {
    engine::Log::Error("CloudScript API returned null FunctionResult response:" + answer.FunctionName);
    return false;
  }
  const auto& value = answer.FunctionResult->Value();
  return value.is_object() && value.contains(ERROR_RESPONSE_PROPERTY_NAME);
}

}  // namespace game
