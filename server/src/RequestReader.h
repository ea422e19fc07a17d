#pragma once
// Reads a call's JSON body into the contract's request record through the record's one member list,
// strictly (protocol::kStrictReading): names as listed, no member the record does not list, a null
// as an absent member, every text bounded, and the list's own rules (required, longest text, most
// entries, range). Every refusal is an ApiError (invalid argument) naming the member
// ("\"Data.PlayerFitnessInfo\" must be a text"). Answers are
// written from the contract's result records the same way.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "protocol/JsonCodec.h"
#include "server/ApiError.h"

namespace server {

// Parses outside text with its size and nesting bounded; what names the text in the message.
nlohmann::json ParseBounded(std::string_view text, std::size_t maxBytes, int maxDepth, const std::string& what);

template <class Request>
Request ReadRequest(const nlohmann::json& body) {
  if (!body.is_object()) throw InvalidArgument("the request body must be a JSON object");
  Request request{};
  protocol::JsonReadError error(protocol::kStrictReading);
  if (!JsonRead(body, request, error)) throw InvalidArgument(error.Text());
  return request;
}

// A record as the service sends it: its members in the order of their names, as every answer was.
template <class Record>
nlohmann::json AnswerJson(const Record& record) {
  return nlohmann::json(JsonWrite(record));
}

}  // namespace server
