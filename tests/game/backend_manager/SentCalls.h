#pragma once
// What the backend manager's fixture records of the calls (ManagerFixture.h), for the tests that
// read them or play cloud functions of their own.
#include <nlohmann/json.hpp>
#include <string>

#include "server/CloudFunctions.h"

// One call as it left the client, and what came back.
struct SentCall {
  std::string name;  // the operation, or the cloud function's name
  nlohmann::json body;
  nlohmann::json answer;  // null until answered
  double sentAt = 0.0;    // game time
};
