#pragma once
// A cloud function's parameter read into the contract's record through the record's one member
// list, as the client wrote it from the same list. The rule then checks what the shape cannot say
// (an ID that must be there, a count within its bounds).
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/JsonCodec.h"
#include "rules/common/RuleError.h"

namespace server::rules {

// Members found as the client's own reader finds them (exact, else in another letter case) and
// members the record does not list passed over, as the rules always read parameters; a null as
// absent, every text bounded.
inline constexpr protocol::JsonReadOptions kPayloadReading{false, false, true, 512};

// what names the value in a refusal: "\"ARFightResult.AlienFought.InstanceId\" must be an integer".
template <class Record>
Record ReadPayload(const nlohmann::json& value, std::string_view what) {
  Record record{};
  protocol::JsonReadError error(kPayloadReading);
  if (!JsonRead(value, record, error)) throw BadInput(error.TextWithin(what));
  return record;
}

// A value the service stored itself, read the same way into the record it is answered as. One that
// cannot be read is the store's fault, not the caller's: an internal error naming the key.
template <class Record>
Record ReadStored(const nlohmann::json& value, std::string_view key) {
  Record record{};
  protocol::JsonReadError error(kPayloadReading);
  if (!JsonRead(value, record, error))
    throw std::runtime_error("the stored \"" + std::string(key) + "\" cannot be read: " + error.Text());
  return record;
}

}  // namespace server::rules
