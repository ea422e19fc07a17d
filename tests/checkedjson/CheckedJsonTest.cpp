// The shared checks: what each lets through and how each words a refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "checkedjson/CheckedJson.h"

namespace {

using checkedjson::Fault;
using nlohmann::json;

// An empty path stands for the document itself: the refusal then has no quoted part, and a
// member's path starts without a dot. Paths are built by nesting the calls, "a" then "steps" then
// 2 giving a.steps[2].
TEST(CheckedJson, ARefusalQuotesThePathBeforeTheFault) {
  EXPECT_EQ(checkedjson::Refusal("steps[2].at", "must be a number"), "\"steps[2].at\" must be a number");
  EXPECT_EQ(checkedjson::Refusal("", "must be an object"), "must be an object");
  EXPECT_EQ(checkedjson::MemberPath("", "steps"), "steps");
  EXPECT_EQ(checkedjson::IndexPath(checkedjson::MemberPath("a", "steps"), 2), "a.steps[2]");
}

// A Fault of nullopt means the value passed; otherwise it holds the wording, to be put after a
// path by Refusal.
TEST(CheckedJson, EachCheckLetsItsKindThroughAndWordsTheRest) {
  constexpr auto kAny = checkedjson::kAnyCount;
  // Bounds are inclusive: 2 entries pass a limit of 2 and 3 don't, and 99 passes 1 to 99. The
  // wording names only the bounds that were given, so -1 under a lower bound of 0 reads "from 0",
  // and a limit of 1 says "entry". The unsigned cases matter because nlohmann stores such numbers
  // apart from signed ones: the largest 64-bit value would turn into -1 if read as signed, so it
  // must be refused even with no bounds set, while 3'000'000'000, too big for 32 bits, must pass.
  const struct {
    const char* name;
    Fault fault;
    Fault expected;
  } cases[] = {
      {"an object", checkedjson::ObjectFault(json::object()), std::nullopt},
      {"a list for an object", checkedjson::ObjectFault(json::array()), "must be an object"},
      {"a short list", checkedjson::ListFault(json{1, 2}, 2), std::nullopt},
      {"a long list", checkedjson::ListFault(json{1, 2, 3}, 2), "must hold at most 2 entries"},
      {"an object for a list", checkedjson::ListFault(json::object()), "must be a list"},
      {"an object of too many members", checkedjson::CountFault(json{{"a", 1}, {"b", 2}}, 1), "must hold at most 1 entry"},
      {"a text within its bound", checkedjson::TextFault(json("ab"), 2), std::nullopt},
      {"a text over its bound", checkedjson::TextFault(json("abc"), 2), "must be a text of at most 2 bytes"},
      {"an empty text", checkedjson::TextFault(json(""), kAny), std::nullopt},
      {"an empty text where one is needed", checkedjson::NonEmptyTextFault(json("")), "must be a non-empty text"},
      {"a number for a text", checkedjson::TextFault(json(3)), "must be a text"},
      {"a flag", checkedjson::BoolFault(json(false)), std::nullopt},
      {"a number for a flag", checkedjson::BoolFault(json(0)), "must be true or false"},
      {"a number within bounds", checkedjson::NumberFault(json(0.5), 0, 1), std::nullopt},
      {"a number over its bound", checkedjson::NumberFault(json(2), 0, 1), "must be a number from 0 to 1"},
      {"a number below an open bound", checkedjson::NumberFault(json(-1), 0), "must be a number from 0"},
      {"not a number", checkedjson::NumberFault(json(std::nan(""))), "must be a number"},
      {"a text for a number", checkedjson::NumberFault(json("1")), "must be a number"},
      {"a whole number", checkedjson::WholeNumberFault(json(99), 1, 99), std::nullopt},
      {"a whole number below", checkedjson::WholeNumberFault(json(0), 1, 99), "must be a whole number from 1 to 99"},
      {"a fraction", checkedjson::WholeNumberFault(json(2.5)), "must be a whole number"},
      {"a negative under a bound of 0", checkedjson::WholeNumberFault(json(-1), 0), "must be a whole number from 0"},
      {"an unsigned within a long bound", checkedjson::WholeNumberFault(json(3'000'000'000u), 0, 4'000'000'000LL),
       std::nullopt},
      {"an unsigned beyond every signed number", checkedjson::WholeNumberFault(json(std::numeric_limits<std::uint64_t>::max())),
       "must be a whole number"},
      {"an unsigned under a positive bound", checkedjson::WholeNumberFault(json(3u), 5, 9), "must be a whole number from 5 to 9"},
  };
  // EXPECT_EQ lets the loop go on after a failure, so one run reports every case that is wrong, by
  // its name.
  for (const auto& c : cases) EXPECT_EQ(c.fault, c.expected) << c.name;
}

TEST(CheckedJson, AValueShownInARefusalIsCutShort) {
  // Not starts with a comma and a space so that it can be added to the end of a refusal. The text
  // is shown in its JSON quotes.
  EXPECT_EQ(checkedjson::Not(json("no")), ", not \"no\"");
  // A text of 100 letters would take 102 characters with its quotes. The 43 is the size in bytes
  // of the whole shortened form, whatever marks the cut included.
  EXPECT_EQ(checkedjson::Shown(json(std::string(100, 'x'))).size(), 43u);
}

}  // namespace
