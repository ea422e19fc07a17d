#pragma once
// The client speaks in the contract's records: backend::LoginResult is protocol::LoginResult.
#include "protocol/Requests.h"
#include "protocol/Results.h"

namespace backend {
using namespace protocol;
}  // namespace backend
