#include "scenario/Targets.h"

#include <map>

namespace scenario {

namespace {

std::map<std::string, TargetFinder>& Finders() {
  static std::map<std::string, TargetFinder> finders;
  return finders;
}

std::map<std::string, Setup>& Setups() {
  static std::map<std::string, Setup> setups;
  return setups;
}

}  // namespace

void RegisterSetup(const std::string& name, Setup setup) { Setups()[name] = std::move(setup); }

const Setup* FindSetup(const std::string& name) {
  const auto found = Setups().find(name);
  return found == Setups().end() ? nullptr : &found->second;
}

std::vector<std::string> SetupNames() {
  std::vector<std::string> names;
  for (const auto& [name, setup] : Setups()) names.push_back(name);
  return names;
}

void RegisterTarget(const std::string& role, TargetFinder finder) { Finders()[role] = std::move(finder); }

const TargetFinder* FindTarget(const std::string& role) {
  const auto found = Finders().find(role);
  return found == Finders().end() ? nullptr : &found->second;
}

std::vector<std::string> TargetRoles() {
  std::vector<std::string> roles;
  for (const auto& [role, finder] : Finders()) roles.push_back(role);
  return roles;
}

}  // namespace scenario
