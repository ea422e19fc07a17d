/*
 * Finds an object's member by name: the exact spelling wins, and failing that the first key that
 * differs only in letter case.
 */
#include "protocol/JsonMembers.h"

#include <nlohmann/json.hpp>

#include "protocol/Text.h"

namespace protocol {

const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  if (const auto exact = object.find(name); exact != object.end()) return &*exact;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (EqualsIgnoringCase(it.key(), name)) return &*it;
  return nullptr;
}

}  // namespace protocol
