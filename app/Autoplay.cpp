#include "Autoplay.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <variant>

#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "device/ProfileFile.h"
#include "device/ProfileOverrides.h"
#include "scenario/ScenarioFile.h"

namespace app {

namespace {

template <class Generator>
std::string RandomText(std::size_t length, const std::string& alphabet, Generator& draw) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(draw)];
  return text;
}

// A new phone: an Android ID of its own, and the player the first start will sign up. A seeded
// session gets the same phone and player every time; the password is a secret and always comes
// from the system's entropy.
device::DeviceProfile NewPhone(std::optional<std::uint64_t> seed) {
  std::random_device entropy;
  std::mt19937_64 identity(seed ? *seed : (static_cast<std::uint64_t>(entropy()) << 32) | entropy());
  device::DeviceProfile profile;
  profile.androidIdSeed = identity() & 0x7fffffffffffffffULL;
  const std::string hex = "0123456789abcdef";
  const std::string letters = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  profile.app.Value() = {
      {"email", "pilot-" + RandomText(12, hex, identity) + "@example.invalid"},
      // Meets the password rules: a capital, a digit and a special character, 20 characters.
      {"password", "Os" + RandomText(14, letters, entropy) + "7#q!"},
      {"name", "Pilot" + RandomText(4, hex, identity)},
  };
  return profile;
}

std::string Member(const device::DeviceProfile& profile, const char* name) {
  const auto& app = profile.app.Value();
  const auto it = app.find(name);
  return it != app.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

std::optional<std::string> RememberedPlayer(const device::DeviceProfile& profile) {
  std::string id = Member(profile, "player_id");
  if (id.empty()) return std::nullopt;
  return id;
}

std::string RememberPlayer(const std::string& dataDir, const std::string& playerId) {
  const std::filesystem::path own = std::filesystem::path(dataDir) / "device-profile.json";
  auto loaded = device::LoadProfileFile(own);
  if (!loaded.profile) return loaded.error;
  if (RememberedPlayer(*loaded.profile) == playerId) return {};
  loaded.profile->app.Value()["player_id"] = playerId;
  return device::SaveProfileFile(own, *loaded.profile);
}

DeviceSetup LoadDeviceProfile(const std::string& explicitFile, const std::string& dataDir,
                              const std::vector<std::string>& overrides, std::optional<std::uint64_t> seed) {
  DeviceSetup setup;
  const std::filesystem::path own = std::filesystem::path(dataDir) / "device-profile.json";
  std::error_code ec;
  if (!std::filesystem::exists(own, ec)) {
    setup.profile = NewPhone(seed);
    if (std::string error = device::SaveProfileFile(own, setup.profile); !error.empty()) {
      setup.error = error;
      return setup;
    }
  } else {
    auto loaded = device::LoadProfileFile(own);
    if (!loaded.profile) {
      setup.error = loaded.error;
      return setup;
    }
    setup.profile = *loaded.profile;
  }
  if (!explicitFile.empty()) {
    auto loaded = device::LoadProfileFile(explicitFile, setup.profile);
    if (!loaded.profile) {
      setup.error = loaded.error;
      setup.badArgument = true;
      return setup;
    }
    setup.profile = *loaded.profile;
  }
  if (std::string error = device::ApplyOverrides(setup.profile, overrides); !error.empty()) {
    setup.error = error;
    setup.badArgument = true;
  }
  return setup;
}

bool FightsUseAR(const device::DeviceProfile& profile) {
  const device::ARProfile& ar = profile.ar;
  if (!ar.supported || ar.needsInstall || ar.loaderInitialiseFails || ar.subsystemsStartFails) return false;
  const char* choice = game::PersistentData::USE_AR_SCENE;
  return !game::PlayerPrefWrapper::HasKey(choice) || game::PlayerPrefWrapper::GetBool(choice);
}

std::string FightScenarioFile(const std::string& contentDir, const device::DeviceProfile& profile) {
  return contentDir + "/Scenarios/" + (FightsUseAR(profile) ? "fight.json" : "fight-virtual-room.json");
}

bool PlaysTutorials(const device::DeviceProfile& profile) {
  const auto& app = profile.app.Value();
  const auto it = app.is_object() ? app.find("tutorials") : app.end();
  return it == app.end() || !it->is_boolean() || it->get<bool>();
}

std::string FirstFightScenarioFile(const std::string& contentDir, const device::DeviceProfile& profile) {
  if (!PlaysTutorials(profile)) return FightScenarioFile(contentDir, profile);
  return contentDir + "/Scenarios/" + (FightsUseAR(profile) ? "first-fight.json" : "first-fight-virtual-room.json");
}

std::optional<Script> ChooseScenario(const std::string& scenarioFile, const std::string& contentDir,
                                     const device::DeviceProfile& profile, bool firstStart, std::string& error) {
  const std::string file = !scenarioFile.empty() ? scenarioFile
                           : firstStart          ? contentDir + "/Scenarios/first-start.json"
                                                 : contentDir + "/Scenarios/later-start.json";
  auto parsed = scenario::LoadScenarioFile(file);
  if (!parsed.scenario) {
    error = parsed.error;
    return std::nullopt;
  }
  Script script{std::move(*parsed.scenario), {}, {}};
  const auto load = [&](const std::string& path) {
    auto more = scenario::LoadScenarioFile(path);
    if (!more.scenario) error = more.error;
    return more.scenario;
  };
  const std::string scenarios = contentDir + "/Scenarios/";
  const std::string fight = FightScenarioFile(contentDir, profile);
  const std::string firstFight = FirstFightScenarioFile(contentDir, profile);
  // A later start whose first session ended in the map's tutorials finishes them first, once the
  // map's HUD is there: the tutorial it ended in plays again from its start, and the first fight's
  // after the first equip, with the map's tour after its reward; then the first hub's, when its
  // tutorial was not played.
  if (scenarioFile.empty() && !firstStart && PlaysTutorials(profile)) {
    auto catchUp = load(scenarios + "unfinished-tutorials.json");
    auto firstEquip = load(scenarios + "first-equip-tutorial.json");
    auto itsFight = load(firstFight);
    auto tour = load(scenarios + "on-map-tutorial.json");
    auto firstHub = load(scenarios + "hub-tutorial.json");
    if (!catchUp || !firstEquip || !itsFight || !tour || !firstHub) return std::nullopt;
    scenario::Append(*firstEquip, std::move(*itsFight));
    scenario::Append(*firstEquip, std::move(*tour));
    scenario::Scenario guard;
    guard.steps.push_back({scenario::SkipUnless{"tutorial_playing", "FirstEquipScreen",
                                                static_cast<int>(firstEquip->steps.size())},
                           std::nullopt, false});
    scenario::Append(*catchUp, std::move(guard));
    scenario::Append(*catchUp, std::move(*firstEquip));
    // The hub's tutorial plays at the first hub's tap: one the first session did not reach plays
    // before the rounds visit hubs.
    scenario::Scenario hubGuard;
    hubGuard.steps.push_back({scenario::SkipUnless{"tutorial_not_played", "Hub", static_cast<int>(firstHub->steps.size())},
                              std::nullopt, false});
    scenario::Append(*catchUp, std::move(hubGuard));
    scenario::Append(*catchUp, std::move(*firstHub));
    auto& steps = script.scenario.steps;
    const auto hud = std::find_if(steps.begin(), steps.end(), [](const scenario::Step& step) {
      return std::holds_alternative<scenario::WaitWidget>(step.action);
    });
    const std::size_t at = hud == steps.end() ? steps.size() : static_cast<std::size_t>(hud - steps.begin()) + 1;
    scenario::Scenario rest;
    rest.timeout = script.scenario.timeout;
    rest.steps.assign(std::make_move_iterator(steps.begin() + static_cast<long>(at)), std::make_move_iterator(steps.end()));
    steps.resize(at);
    const std::string name = script.scenario.name;
    scenario::Append(script.scenario, std::move(*catchUp));
    scenario::Append(script.scenario, std::move(rest));
    script.scenario.name = name;
  }
  // A new player's built-in start goes on to play on the map (its tutorials first, when they are
  // on: the starter pack, the first ship and the first equip), fights the ship it tapped (in the
  // room the game fights in; with the tutorials, the first fight's: scanning with AR, then the
  // combat tutorial that ends in a catch), comes back to the map (with the tutorials: the map's
  // tour after the fight's reward, the first hub and its tutorial) and looks at an item's screens
  // and the alien bag; then it fights again and again until the time is up, each round from the
  // map to the fight's end and back.
  if (scenarioFile.empty() && firstStart) {
    const std::vector<std::string> parts =
        PlaysTutorials(profile)
            ? std::vector<std::string>{scenarios + "starter-pack-tutorial.json", scenarios + "first-equip-tutorial.json",
                                       firstFight, scenarios + "on-map-tutorial.json", scenarios + "hub-tutorial.json",
                                       scenarios + "item-screens.json"}
            : std::vector<std::string>{scenarios + "on-the-map.json", fight, scenarios + "item-screens.json"};
    for (const std::string& part : parts) {
      auto more = load(part);
      if (!more) return std::nullopt;
      scenario::Append(script.scenario, std::move(*more));
    }
  }
  // Either start then plays round after round until the time is up: claims, a hub visit when there
  // is something to do there, and a fight.
  if (scenarioFile.empty()) {
    auto round = load(scenarios + "next-fight.json");
    auto roundsFight = load(fight);
    if (!round || !roundsFight) return std::nullopt;
    scenario::Append(*round, std::move(*roundsFight));
    round->name = "more fights until the time is up";
    scenario::Append(script.scenario, scenario::Repeated(std::move(*round)));
  }
  // An empty member is no value: a scenario that types it is refused before its first step.
  for (const char* member : {"email", "password", "name"})
    if (std::string value = Member(profile, member); !value.empty()) script.variables[member] = std::move(value);
  script.variables["weight"] = "70";
  script.variables["height"] = "175";
  script.meanings = {{"email", "the e-mail address"}, {"password", "the password"}, {"name", "the player's name"},
                     {"weight", "the player's weight"}, {"height", "the player's height"}};
  return script;
}

}  // namespace app
