#pragma once
// One step of a scenario file, read from its JSON object.
#include <nlohmann/json.hpp>
#include <string>

#include "scenario/Scenario.h"

namespace scenario::detail {

// number counts from 1; faults throw ParseError with "<prefix>step <number>: ..." messages (the prefix
// names the answer a step belongs to).
Step ParseStep(const nlohmann::json& json, int number, const std::string& prefix = "");

}  // namespace scenario::detail
