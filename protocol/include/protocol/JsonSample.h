#pragma once
// A record with every member set to a value other than its default, for the round-trip table:
// numbers count up so that no two members hold the same one (kept within a member's range), lists
// and maps hold one entry, an optional holds a value, an enumeration its last value, a raw JSON
// member a small object. Members of a kind it does not know (an adapter, a record with a
// hand-written reader) keep their defaults.
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/DateTime.h"
#include "protocol/EnumInfo.h"
#include "protocol/JsonRecord.h"
#include "protocol/RawJson.h"

namespace protocol {

namespace json_detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace json_detail

class JsonSampleFiller {
 public:
  template <class T, class... Rules>
  void operator()(std::string_view, T& field, const Rules&... rules) {
    Fill(field);
    (KeepWithin(field, rules), ...);
  }
  template <class T, class... Rules>
  void operator()(std::string_view, T&&, const Rules&...) {}  // an adapter: its record's member keeps its default

  template <class T>
  void Fill(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = true;
    } else if constexpr (NamedEnum<T>) {
      value = static_cast<T>(EnumInfo<T>::Names.size() - 1);
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(_next++);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(_next++) + static_cast<T>(0.5);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = "text " + std::to_string(_next++);
    } else if constexpr (std::is_same_v<T, UtcTime>) {
      value = UtcTime{} + std::chrono::hours(24 * 365 * 56) + std::chrono::microseconds(_next++ * 1'000'123);
    } else if constexpr (std::is_same_v<T, RawJson>) {
      value = nlohmann::json{{"sample", _next++}};
    } else if constexpr (json_detail::IsOptional<T>::value) {
      if (!Deeper()) return;
      value.emplace();
      Fill(*value);
      --_depth;
    } else if constexpr (json_detail::IsVector<T>::value) {
      if (!Deeper()) return;
      Fill(value.emplace_back());
      --_depth;
    } else if constexpr (json_detail::IsMap<T>::value) {
      if (!Deeper()) return;
      typename T::key_type key{};
      Fill(key);
      Fill(value[key]);
      --_depth;
    } else if constexpr (json_detail::IsSharedPtr<T>::value) {
      if (!Deeper()) return;
      value = std::make_shared<typename T::element_type>();
      Fill(*value);
      --_depth;
    } else if constexpr (requires(JsonSampleFiller& filler) { Members(filler, value); }) {
      Members(*this, value);
    }
  }

 private:
  template <class T, class Rule>
  static void KeepWithin(T& value, const Rule& rule) {
    if constexpr (std::is_same_v<Rule, Range> && std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
      value = static_cast<T>(std::clamp(static_cast<double>(value), rule.min, rule.max));
  }

  static constexpr int kMaxDepth = 6;  // a record that holds itself stops here
  bool Deeper() { return ++_depth <= kMaxDepth || (--_depth, false); }
  int _next = 1;
  int _depth = 0;
};

template <class T>
T JsonSample() {
  T record{};
  JsonSampleFiller().Fill(record);
  return record;
}

}  // namespace protocol
