#pragma once
// A JSON value held as it came, for members whose shape the contract leaves open (an item's display
// properties, a cloud function's answer). Its header keeps the JSON library out of the records'
// headers: include nlohmann/json.hpp where the value is looked into.
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace protocol {

class RawJson {
 public:
  RawJson();  // null
  RawJson(const nlohmann::json& value);  // NOLINT: a JSON value is a raw JSON value
  RawJson(nlohmann::json&& value);       // NOLINT
  RawJson(const RawJson& other);
  RawJson(RawJson&& other) noexcept;
  RawJson& operator=(const RawJson& other);
  RawJson& operator=(RawJson&& other) noexcept;
  ~RawJson();

  static RawJson EmptyObject();

  const nlohmann::json& Value() const { return *_value; }
  nlohmann::json& Value() { return *_value; }
  operator const nlohmann::json&() const { return *_value; }  // NOLINT: reads as the value it holds
  bool IsNull() const;

 private:
  std::unique_ptr<nlohmann::json> _value;  // never empty
};

}  // namespace protocol
