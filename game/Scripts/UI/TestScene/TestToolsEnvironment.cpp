#include "Scripts/UI/TestTools/TestToolsEnvironment.h"

#include "engine/Log.h"

namespace game {

bool TestToolsAllowed(const OrbitsnareSettings& settings, const std::string& component) {
  if (settings.CurrentEnvironment == OrbitsnareSettings::Environment::Development) return true;
  engine::Log::Warning("[" + component + "] - The test tools are for the development environment only");
  return false;
}

}  // namespace game
