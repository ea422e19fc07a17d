#pragma once
// The client's records as the JSON the service reads and writes. Reading throws
// nlohmann::json::exception when an answer lacks a member or has one of the wrong type.
#include <nlohmann/json.hpp>

#include "backend/BackendError.h"
#include "backend/Records.h"
#include "protocol/Operations.h"

namespace backend::wire {

// Each operation's request as the JSON the service reads, and its answer read into its result.
#define ORBITSNARE_WIRE_FORM(Name, RequestRecord, ResultRecord, Session) \
  nlohmann::json ToJson(const RequestRecord& request);                   \
  void FromJson(const nlohmann::json& answer, ResultRecord& result);
ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_WIRE_FORM)
#undef ORBITSNARE_WIRE_FORM

// The service's error object {"httpCode", "errorCode", "errorMessage"}, with the status as fallback.
BackendError ErrorFromJson(const nlohmann::json& answer, int status);

}  // namespace backend::wire
