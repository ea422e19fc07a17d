/*
 * Keeps three process-wide tables that map a name to something callable: target finders, set-ups
 * and players. The Register functions fill them, the Find functions look one entry up, and
 * UnknownNames walks a whole scenario and words a message for the first name that has no entry.
 * That check sees only what is registered when it runs, so registration has to come first. The
 * tables have no lock, so registering must not overlap with other use of them.
 */
#include "scenario/Targets.h"

#include <map>
#include <variant>

#include "Overloaded.h"
#include "scenario/Scenario.h"

namespace scenario {

namespace {

// A static inside the function is built on the first call, so another file's static initialiser
// can register an entry whatever the initialisation order. The two tables below rely on the same.
std::map<std::string, TargetFinder>& Finders() {
  static std::map<std::string, TargetFinder> finders;
  return finders;
}

std::map<std::string, Setup>& Setups() {
  static std::map<std::string, Setup> setups;
  return setups;
}

std::map<std::string, Player>& Players() {
  static std::map<std::string, Player> players;
  return players;
}

// The names a and b give "a", "b" with the quotes; no names give the bare word none.
std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list.empty() ? "none" : list;
}

// An empty result means the role is fine. An empty role counts as fine too, so a step without a
// target passes.
std::string UnknownRole(const std::string& role) {
  if (role.empty() || Finders().contains(role)) return {};
  return "no world object has the role \"" + role + "\" (known: " + Listed(TargetRoles()) + ")";
}

// What the step names that nobody offers; empty when nothing.
std::string UnknownIn(const Step& step) {
  // The exact-type lambdas win over the generic one at the end, which accepts the remaining
  // actions unchecked. A new action that carries a registered name needs its own lambda here.
  return std::visit(detail::Overloaded{
                        [](const Tap& t) { return UnknownRole(t.target); },
                        [](const MoveCamera& m) { return UnknownRole(m.target); },
                        [](const TurnPhone& t) { return UnknownRole(t.target); },
                        [](const SkipUnless& s) { return UnknownRole(s.target); },
                        [](const WalkTo& w) {
                          const std::string to = UnknownRole(w.target);
                          return to.empty() ? UnknownRole(w.until) : to;
                        },
                        [](const RunSetup& r) {
                          return Setups().contains(r.name) ? std::string{}
                                                           : "the game offers no set-up \"" + r.name +
                                                                 "\" (it offers " + Listed(SetupNames()) + ")";
                        },
                        [](const PlayAlong& p) {
                          return Players().contains(p.player) ? std::string{}
                                                              : "the game offers no player \"" + p.player +
                                                                    "\" (it offers " + Listed(PlayerNames()) + ")";
                        },
                        [](const auto&) { return std::string{}; },
                    },
                    step.action);
}

// Goes depth first and counts steps from 1. A bad name in the second step of a Repeat that is
// itself step 3 is reported as "step 3, step 2: ...".
std::string UnknownInSteps(const std::vector<Step>& steps, const std::string& prefix) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string where = prefix + "step " + std::to_string(i + 1);
    if (const auto* repeat = std::get_if<Repeat>(&steps[i].action)) {
      if (std::string unknown = UnknownInSteps(repeat->steps, where + ", "); !unknown.empty()) return unknown;
      continue;
    }
    if (std::string unknown = UnknownIn(steps[i]); !unknown.empty()) return where + ": " + unknown;
  }
  return {};
}

}  // namespace

// Registering a name again replaces the earlier entry.
void RegisterSetup(const std::string& name, Setup setup) { Setups()[name] = std::move(setup); }

// Null when the name is not registered. The pointer leads into the map, whose entries stay put
// when others are added.
const Setup* FindSetup(const std::string& name) {
  const auto found = Setups().find(name);
  return found == Setups().end() ? nullptr : &found->second;
}

std::vector<std::string> SetupNames() {
  std::vector<std::string> names;
  for (const auto& [name, setup] : Setups()) names.push_back(name);
  return names;
}

void RegisterPlayer(const std::string& name, Player player) { Players()[name] = std::move(player); }

const Player* FindPlayer(const std::string& name) {
  const auto found = Players().find(name);
  return found == Players().end() ? nullptr : &found->second;
}

std::vector<std::string> PlayerNames() {
  std::vector<std::string> names;
  for (const auto& [name, player] : Players()) names.push_back(name);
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

// Empty when every name is known. The main steps are checked before the answers, whose messages
// start like "answer 2 step 1: ".
std::string UnknownNames(const Scenario& scenario) {
  if (std::string unknown = UnknownInSteps(scenario.steps, ""); !unknown.empty()) return unknown;
  for (std::size_t i = 0; i < scenario.answers.size(); ++i)
    if (std::string unknown = UnknownInSteps(scenario.answers[i].steps, "answer " + std::to_string(i + 1) + " ");
        !unknown.empty())
      return unknown;
  return {};
}

}  // namespace scenario
