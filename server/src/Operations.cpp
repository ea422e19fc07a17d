#include "Operations.h"

#include <map>
#include <string>

namespace server {

const OperationSpec* FindOperation(std::string_view name) {
  using protocol::SessionUse;
  static const std::map<std::string, OperationSpec, std::less<>> operations = {
#define ORBITSNARE_SERVICE_OPERATION(Name, RequestRecord, ResultRecord, Session) \
  {#Name, {ops::Name, SessionUse::Session == SessionUse::Needs || SessionUse::Session == SessionUse::Ends}},
      ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_SERVICE_OPERATION)
#undef ORBITSNARE_SERVICE_OPERATION
  };
  const auto found = operations.find(name);
  return found == operations.end() ? nullptr : &found->second;
}

}  // namespace server
