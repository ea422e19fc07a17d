#pragma once
// The operations a client can call, by name: the contract's (protocol/Operations.h), each with its
// rule, which takes the operation's request record and gives its result record.
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "RequestReader.h"
#include "ServiceCore.h"
#include "protocol/Operations.h"

namespace server {

// What an operation comes to: its answer, or the exception it failed with (thrown when called).
using Outcome = std::function<nlohmann::json()>;
// Takes an operation's outcome, on a thread of the caller's (Call::post).
using Then = std::function<void(Outcome)>;

// Reads the body into the operation's request, runs its rule and hands its answer to `then`, here
// or, for a rule that answers later, from another thread.
using Operation = void (*)(Call&, const nlohmann::json& body, const Then& then);

struct OperationSpec {
  Operation run;
  bool needsSession;
};

const OperationSpec* FindOperation(std::string_view name);

// Rules that answer later: a cloud function waits for its writes to be durable without holding a
// thread, and its answer comes once they are.
template <class Op>
constexpr bool kAnswersLater = false;
template <>
inline constexpr bool kAnswersLater<protocol::op::ExecuteFunction> = true;

template <class Op>
struct RuleOf {
  using type = typename Op::Result(Call&, const typename Op::Request&);
};
template <class Op>
  requires kAnswersLater<Op>
struct RuleOf<Op> {
  using type = void(Call&, const typename Op::Request&, const Then& then);
};

// One rule per operation of the contract, by the operation's name (ops::GetTitleData).
namespace ops {
#define ORBITSNARE_SERVICE_RULE(Name, RequestRecord, ResultRecord, Session) RuleOf<protocol::op::Name>::type Name;
ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_SERVICE_RULE)
#undef ORBITSNARE_SERVICE_RULE
}  // namespace ops

}  // namespace server
