#pragma once
// A call that cannot be served ends in an ApiError: its HTTP status and our numeric code reach the
// client unchanged, with a message a person can act on.
#include <stdexcept>
#include <string>

#include "protocol/ErrorCodes.h"

namespace server {

// The contract's codes (protocol/ErrorCodes.h).
using ErrorCode = protocol::ErrorCode;

class ApiError : public std::runtime_error {
 public:
  ApiError(int httpStatus, ErrorCode code, const std::string& message)
      : std::runtime_error(message), _httpStatus(httpStatus), _code(code) {}
  int httpStatus() const { return _httpStatus; }
  ErrorCode code() const { return _code; }

 private:
  int _httpStatus;
  ErrorCode _code;
};

inline ApiError InvalidArgument(const std::string& message) {
  return ApiError(400, ErrorCode::InvalidArgument, message);
}

// A call over a rate limit: 429, with the seconds after which a retry can succeed.
class RateLimited : public ApiError {
 public:
  RateLimited(const std::string& message, int retryAfterSeconds)
      : ApiError(429, ErrorCode::TooManyRequests, message), _retryAfterSeconds(retryAfterSeconds) {}
  int retryAfterSeconds() const { return _retryAfterSeconds; }

 private:
  int _retryAfterSeconds;
};

}  // namespace server
