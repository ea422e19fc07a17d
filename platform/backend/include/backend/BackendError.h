#pragma once
// What every error callback of the backend client receives.
#include <string>

#include "protocol/ErrorCodes.h"

namespace backend {

struct BackendError {
  int HttpCode = 0;
  int Error = 0;  // the numeric error code (ErrorCodes below)
  std::string ErrorMessage;
};

// The contract's codes as integers (protocol/ErrorCodes.h).
namespace ErrorCodes = protocol::ErrorCodes;

}  // namespace backend
