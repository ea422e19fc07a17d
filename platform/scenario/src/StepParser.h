#pragma once
// One step of a scenario file, read from its JSON object.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenario/Scenario.h"

namespace scenario::detail {

// Where a list of steps stands: a repeat is for the scenario's own steps only.
enum class StepsOf { Scenario, Answer, Repeat };

// number counts from 1; faults throw ParseError with "<prefix>step <number>: ..." messages (the prefix
// names the answer or the repeat a step belongs to).
Step ParseStep(const nlohmann::json& json, int number, const std::string& prefix = "", StepsOf in = StepsOf::Scenario);

// The "steps" member of an object (a scenario, an answer, a repeat): a list, not empty. An open-ended
// repeat must be the last of the scenario's steps, since none after it would ever be played. prefix
// names the object in faults of its own ("answer 2: "), stepPrefix each step's ("step 5, " in a repeat).
std::vector<Step> ParseSteps(const nlohmann::json& object, const std::string& prefix, const std::string& stepPrefix,
                             StepsOf in);

}  // namespace scenario::detail
