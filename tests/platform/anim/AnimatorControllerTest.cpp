// Animator graphs as data: the content's graphs load, and a faulty graph is refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "anim/AnimatorController.h"
#include "engine/Json.h"

namespace {

struct BadGraph {
  const char* name;
  const char* json;
  const char* error;  // a part of the message
};

void PrintTo(const BadGraph& c, std::ostream* os) { *os << c.name; }

class FaultyGraphs : public ::testing::TestWithParam<BadGraph> {};

TEST_P(FaultyGraphs, AreRefusedWithTheirReason) {
  const auto load = anim::ParseController("g", GetParam().json);
  EXPECT_FALSE(load.controller);
  EXPECT_NE(load.error.find(GetParam().error), std::string::npos) << load.error;
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, FaultyGraphs,
    ::testing::Values(
        BadGraph{"not_json", "{", "animator controller \"g\""},
        BadGraph{"no_states", R"({"clips": []})", "has no states"},
        BadGraph{"unknown_clip", R"({"states": [{"name": "A", "clip": "x"}]})", "clip \"x\" is not defined"},
        BadGraph{"zero_length", R"({"clips": [{"name": "c", "length": 0}], "states": [{"name": "A", "clip": "c"}]})",
                 "\"length\" must be above 0"},
        BadGraph{"event_outside_the_clip",
                 R"({"clips": [{"name": "c", "events": [{"time": 1.5, "function": "F"}]}], "states": [{"name": "A", "clip": "c"}]})",
                 "\"time\" must be from 0 to 1"},
        BadGraph{"unknown_state_in_transition",
                 R"({"clips": [{"name": "c"}], "states": [{"name": "A", "clip": "c"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
                 "state \"B\" is not defined"},
        BadGraph{"unknown_parameter",
                 R"({"clips": [{"name": "c"}], "states": [{"name": "A", "clip": "c"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]})",
                 "parameter \"p\" is not defined"},
        BadGraph{"mode_against_type",
                 R"({"parameters": [{"name": "p", "type": "float"}], "clips": [{"name": "c"}], "states": [{"name": "A", "clip": "c"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]})",
                 "does not suit the parameter's type"},
        BadGraph{"transition_without_reason",
                 R"({"clips": [{"name": "c"}], "states": [{"name": "A", "clip": "c"}], "transitions": [{"from": "A", "to": "A"}]})",
                 "needs a condition or an exit time"},
        BadGraph{"wrong_type_of_value", R"({"clips": [{"name": "c", "length": "long"}], "states": []})",
                 "\"length\" must be a number"},
        BadGraph{"unknown_default", R"({"clips": [{"name": "c"}], "states": [{"name": "A", "clip": "c"}], "defaultState": "Z"})",
                 "default state \"Z\""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ContentGraphs, EveryGraphOfTheContentLoads) {
  int graphs = 0;
  for (const auto& file : engine::Assets::LoadAllJson("Animations")) {
    const auto load = anim::LoadController(file.path);
    EXPECT_TRUE(load.controller) << load.error;
    ++graphs;
  }
  EXPECT_GT(graphs, 0);
  EXPECT_FALSE(anim::LoadController("Animations/Missing").controller);
}

}  // namespace
