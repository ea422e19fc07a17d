/*
 * Holds one JSON value on the heap and behaves like a plain value: copies are deep, and moves take
 * the content but leave the source a json of its own. No constructor or assignment here leaves
 * _value empty, which is why it is dereferenced without a check.
 */
#include "protocol/RawJson.h"

#include <nlohmann/json.hpp>

namespace protocol {

// A default-made json is null, so IsNull is true for a new holder.
RawJson::RawJson() : _value(std::make_unique<nlohmann::json>()) {}
RawJson::RawJson(const nlohmann::json& value) : _value(std::make_unique<nlohmann::json>(value)) {}
RawJson::RawJson(nlohmann::json&& value) : _value(std::make_unique<nlohmann::json>(std::move(value))) {}
RawJson::RawJson(const RawJson& other) : _value(std::make_unique<nlohmann::json>(*other._value)) {}
// The moved-from holder keeps a null of its own, so that it still reads.
RawJson::RawJson(RawJson&& other) noexcept : _value(std::make_unique<nlohmann::json>(std::move(*other._value))) {}
RawJson& RawJson::operator=(const RawJson& other) {
  *_value = *other._value;
  return *this;
}
RawJson& RawJson::operator=(RawJson&& other) noexcept {
  *_value = std::move(*other._value);
  return *this;
}
// Deleting the value needs the complete json type, which is known here.
RawJson::~RawJson() = default;

// Gives {}, which is not null, unlike the default constructor.
RawJson RawJson::EmptyObject() { return RawJson(nlohmann::json::object()); }

bool RawJson::IsNull() const { return _value->is_null(); }

}  // namespace protocol
