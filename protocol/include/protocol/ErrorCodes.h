#pragma once
// The numeric error codes of a failed call, as the service sends them in its error object
// {"httpCode", "errorCode", "errorMessage"} and the client hands them to its error callbacks.
#include <string>

#include "protocol/JsonRecord.h"

// X(name, code)
#define ORBITSNARE_ERROR_CODES(X)                                                     \
  X(Internal, 1000)                                                                   \
  X(InvalidArgument, 1001)                                                            \
  X(NotAuthenticated, 1002)                                                           \
  X(InvalidCredentials, 1003)                                                         \
  X(EmailTaken, 1004)                                                                 \
  X(NotFound, 1005)                                                                   \
  X(NotAllowed, 1006)                                                                 \
  X(NotSupported, 1008)                                                               \
  X(ServiceUnavailable, 1009) /* the call never reached the service (client side) */ \
  X(TooManyRequests, 1199)                                                            \
  X(CloudScriptTimeout, 1206)   /* a cloud script ran past its time limit */          \
  X(CloudFunctionTimeout, 1470) /* a cloud function ran past its time limit */

namespace protocol {

enum class ErrorCode : int {
#define ORBITSNARE_ERROR_CODE(Name, Code) Name = Code,
  ORBITSNARE_ERROR_CODES(ORBITSNARE_ERROR_CODE)
#undef ORBITSNARE_ERROR_CODE
};

// The same codes as plain integers, as they travel: ErrorCodes::NotFound is 1005.
namespace ErrorCodes {
#define ORBITSNARE_ERROR_CODE(Name, Code) inline constexpr int Name = Code;
ORBITSNARE_ERROR_CODES(ORBITSNARE_ERROR_CODE)
#undef ORBITSNARE_ERROR_CODE
}  // namespace ErrorCodes

// The service's answer to a call that failed, with the HTTP status it answers with.
struct ErrorAnswer {
  int httpCode = 0;
  int errorCode = ErrorCodes::Internal;
  std::string errorMessage;
};

void Members(auto& visit, RecordOf<ErrorAnswer> auto& r) {
  visit("httpCode", r.httpCode);
  visit("errorCode", r.errorCode);
  visit("errorMessage", r.errorMessage);
}
ORBITSNARE_JSON_RECORD(ErrorAnswer)

}  // namespace protocol
