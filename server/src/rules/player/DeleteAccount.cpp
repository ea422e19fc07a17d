// "DeleteAccount": deletes the session's own account with all it owns; its sessions end and its
// device IDs are free again. The parameter, the stored player ID, must name that account: a call
// naming another player is refused.
#include "rules/common/Params.h"
#include "rules/common/RuleError.h"
#include "rules/player/PlayerFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

json DeleteAccount(CloudFunctionContext& context) {
  const std::string named = ReadText(context.Parameter(), "the parameter (the player ID)", 64);
  if (named != context.PlayerId()) throw BadInput("an account can delete only itself");
  context.Player().DeleteAccount();
  return json::object();
}

}  // namespace

void RegisterDeleteAccount(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::DeleteAccount.name, Rule(DeleteAccount));
}

}  // namespace server::rules
