#pragma once
// Headless there is no one to tap: the main job plays the player's part with a scenario. On a first
// start it signs a new player up through the menu (with an e-mail address on a reserved domain and
// a generated password, both kept only in the owner-only device profile of the data folder); on
// later starts the menu's automatic login does the work and the scenario answers whatever screens
// the start shows (a log-in with the phone's e-mail and password among them) until the map.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/DeviceProfile.h"
#include "scenario/Scenario.h"
#include "scenario/Variables.h"

namespace app {

struct DeviceSetup {
  device::DeviceProfile profile;
  std::string error;  // set when the profile cannot be had
  bool badArgument = false;  // the error is the command line's (the file given, an override)
};

// The data folder's phone, <dataDir>/device-profile.json, made with a new phone and player when
// missing (the same one for the same seed); then the profile file given, read over it (so that a
// file that names a few settings keeps the installation's identity and player for the others);
// then the overrides.
DeviceSetup LoadDeviceProfile(const std::string& explicitFile, const std::string& dataDir,
                              const std::vector<std::string>& overrides, std::optional<std::uint64_t> seed);

// The player ID the phone remembers having played (app.player_id), so that a data folder whose
// settings lost the link logs that player in again instead of signing up an account that exists.
std::optional<std::string> RememberedPlayer(const device::DeviceProfile& profile);
// Writes the player ID into <dataDir>/device-profile.json as it is on disk (the run's --device and
// --device-profile changes stay out of it). The error, or empty.
std::string RememberPlayer(const std::string& dataDir, const std::string& playerId);

struct Script {
  scenario::Scenario scenario;
  scenario::Variables variables;  // only those the profile gives a value
  scenario::Meanings meanings;
};

// Whether the game's fights will use AR on this phone, as the game decides when a fight starts: a
// phone that can do AR, with its AR services installed (the game installs none) and its AR session
// able to start, unless the player switched AR off in the game's settings (the settings store of
// the persistent data folder, read as it is, never written).
bool FightsUseAR(const device::DeviceProfile& profile);
// The built-in scenario of one fight, for the room the game will fight in: the AR room, or the
// virtual room without AR. A path under contentDir.
std::string FightScenarioFile(const std::string& contentDir, const device::DeviceProfile& profile);

// Whether the run plays the game's tutorials: the profile's app.tutorials, true unless set false.
bool PlaysTutorials(const device::DeviceProfile& profile);

// A new player's first fight: with the tutorials, the one that plays the scanning (with AR) and
// combat tutorials, in the room FightScenarioFile would choose; without them, that fight.
std::string FirstFightScenarioFile(const std::string& contentDir, const device::DeviceProfile& profile);

// The scenario file given, else the built-in one for a first or a later start. The first start's
// fight is the one FightScenarioFile chooses; with the tutorials on, the new player's session plays
// them on the map and at the first hub.
std::optional<Script> ChooseScenario(const std::string& scenarioFile, const std::string& contentDir,
                                     const device::DeviceProfile& profile, bool firstStart, std::string& error);

}  // namespace app
