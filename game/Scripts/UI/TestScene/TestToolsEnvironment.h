#pragma once
// The developer test tools work in the development environment only: every handler asks here and
// refuses, with a warning, elsewhere, whether or not its button is shown.
#include <string>

#include "Scripts/Scriptables/OrbitsnareSettings.h"

namespace game {

bool TestToolsAllowed(const OrbitsnareSettings& settings, const std::string& component);

}  // namespace game
