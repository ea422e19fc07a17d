#pragma once
// The operations a client can call, by name: the contract's (protocol/Operations.h), each with its
// rule, which takes the operation's request record and gives its result record.
#include <nlohmann/json.hpp>
#include <string_view>

#include "RequestReader.h"
#include "ServiceCore.h"
#include "protocol/Operations.h"

namespace server {

// Reads the body into the operation's request, runs its rule and writes its answer.
using Operation = nlohmann::json (*)(Call&, const nlohmann::json& body);

struct OperationSpec {
  Operation run;
  bool needsSession;
};

const OperationSpec* FindOperation(std::string_view name);

// One rule per operation of the contract, by the operation's name (ops::GetTitleData).
namespace ops {
#define ORBITSNARE_SERVICE_RULE(Name, RequestRecord, ResultRecord, Session) \
  protocol::ResultRecord Name(Call& call, const protocol::RequestRecord& request);
ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_SERVICE_RULE)
#undef ORBITSNARE_SERVICE_RULE
}  // namespace ops

}  // namespace server
