#pragma once
// The one rule by which client and service find a member of a JSON object by its name.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace protocol {

// The member of that exact name, else the first whose name matches without regard to ASCII case;
// null when there is none or the value is no object.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name);

}  // namespace protocol
