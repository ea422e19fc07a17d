#pragma once
// What the host game gives the scenarios. The world objects a scenario's taps name by role ("the idle ship in range nearest the avatar", "the
// hub named Green Library"): the game registers a finder per role, which gives the screen point to
// tap, or says what is missing while there is nothing to tap yet. Roles never name internal IDs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace scenario {

// Where something is on the earth, in degrees.
struct Place {
  double latitude = 0.0;
  double longitude = 0.0;
};

struct TargetPoint {
  std::optional<glm::vec2> screen;  // where to tap, in screen points from the bottom left
  std::string missing;              // without a point: what is not there yet, or why there never will be
  bool never = false;               // the step cannot be done (a wrong name): it fails at once
  // Where the object is in the world, for the camera steps that look at it; roles that only ever
  // get tapped may leave it out.
  std::optional<glm::vec3> world;
  // Where the object is on the earth, for the walks to it; roles nobody walks to may leave it out.
  std::optional<Place> place;
};

// name: the step's "name" member, empty when it has none.
using TargetFinder = std::function<TargetPoint(const std::string& name)>;

// A second finder for a role replaces the first.
void RegisterTarget(const std::string& role, TargetFinder finder);
// The finder of the role, or null.
const TargetFinder* FindTarget(const std::string& role);
std::vector<std::string> TargetRoles();

// A set-up that a scenario asks for by name where the game offers the player no way yet (the
// starter pack that the first tutorial hands out); it may take frames, and may fail.
// Ends: the session cannot go on the way it was meant; the run ends there as passed, for the reason
// in why (as an end_if_missing step ends it).
struct SetupProgress {
  enum class State { Done, Waiting, Failed, Ends };
  State state = State::Done;
  std::string why;  // what it waits for, why it failed, or why the session ends
};
// first: the step's first frame, where the set-up begins.
using Setup = std::function<SetupProgress(bool first)>;
void RegisterSetup(const std::string& name, Setup setup);
const Setup* FindSetup(const std::string& name);
std::vector<std::string> SetupNames();

// A player that the game's host offers for a stretch of a session (a fight played as a keen player
// would): called once a frame while its step lasts, it works the screen itself, as the steps do
// (touches, presses), and says when its stretch is over, what it waits for, or why it cannot go on.
using Player = std::function<SetupProgress(bool first)>;
void RegisterPlayer(const std::string& name, Player player);
const Player* FindPlayer(const std::string& name);
std::vector<std::string> PlayerNames();

struct Scenario;
// The first step (of the scenario, a repeat or an answer) that names a role or a set-up nobody
// registered, as "step 9, step 2: no world object has the role \"idle_shipp\" (known: ...)": a
// misspelt name refused before the run rather than when the step is reached. Empty when all are known.
std::string UnknownNames(const Scenario& scenario);

}  // namespace scenario
