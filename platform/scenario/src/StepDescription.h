#pragma once
// The short description that names a step in the log and in failures; a secret step's text is left
// out. Texts show as written in the file, their variables named by what they stand for, never filled
// in.
#include <string>

#include "scenario/Scenario.h"
#include "scenario/Variables.h"

namespace scenario::detail {

std::string Describe(const Step& step, const Meanings& meanings = {});
std::string Number(double value);     // "30", "2.5"
std::string Seconds(double seconds);  // "30 s", "2.5 s"
std::string Quoted(const std::string& text);

}  // namespace scenario::detail
