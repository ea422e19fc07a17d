#pragma once
// The operations a client can call, by name: the contract's (protocol/Operations.h), each with its rule.
#include <nlohmann/json.hpp>
#include <string_view>

#include "ServiceCore.h"
#include "protocol/Operations.h"

namespace server {

using Operation = nlohmann::json (*)(Call&);

struct OperationSpec {
  Operation run;
  bool needsSession;
};

const OperationSpec* FindOperation(std::string_view name);

// One rule per operation of the contract, by the operation's name (ops::GetTitleData).
namespace ops {
#define ORBITSNARE_SERVICE_RULE(Name, RequestRecord, ResultRecord, Session) nlohmann::json Name(Call& call);
ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_SERVICE_RULE)
#undef ORBITSNARE_SERVICE_RULE
}  // namespace ops

}  // namespace server
