#include "Operations.h"

#include <map>
#include <string>

namespace server {

namespace {

template <class Op, typename RuleOf<Op>::type* Rule>
void Run(Call& call, const nlohmann::json& body, const Then& then) {
  const auto request = ReadRequest<typename Op::Request>(body);
  if constexpr (kAnswersLater<Op>) {
    Rule(call, request, then);
  } else {
    auto answer = AnswerJson(Rule(call, request));
    then([&answer] { return std::move(answer); });
  }
}

}  // namespace

const OperationSpec* FindOperation(std::string_view name) {
  using protocol::SessionUse;
  static const std::map<std::string, OperationSpec, std::less<>> operations = {
#define ORBITSNARE_SERVICE_OPERATION(Name, RequestRecord, ResultRecord, Session) \
  {#Name,                                                                        \
   {Run<protocol::op::Name, ops::Name>,                                          \
    SessionUse::Session == SessionUse::Needs || SessionUse::Session == SessionUse::Ends}},
      ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_SERVICE_OPERATION)
#undef ORBITSNARE_SERVICE_OPERATION
  };
  const auto found = operations.find(name);
  return found == operations.end() ? nullptr : &found->second;
}

}  // namespace server
