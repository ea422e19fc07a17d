#pragma once
// Round-trip tables: a text as it arrives, what the record must hold, and what writing the record
// gives back (the text itself when it is already in the written form).
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"

template <class T>
struct JsonCase {
  std::string name;
  std::string text;
  std::function<void(const T&)> expect;
  std::string written = {};
};

template <class T>
void CheckRoundTrips(const std::vector<JsonCase<T>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto record = game::FromJsonText<T>(c.text, c.name);
    ASSERT_TRUE(record.has_value());
    c.expect(*record);
    const std::string text = game::ToJsonText(*record);
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(c.written.empty() ? c.text : c.written)) << text;
    const auto again = game::FromJsonText<T>(text, c.name);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(game::ToJsonText(*again), text) << "what is written reads back as the same record";
  }
}
