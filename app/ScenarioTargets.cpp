#include "ScenarioTargets.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TreeLookups.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/UI/MapUI/Hub/TieredAlienSlot.h"
#include "Scripts/UI/MapUI/Hub/UIHubScreen.h"
#include "Scripts/UI/MapUI/Hub/UITaskRoom.h"
#include "Scripts/Map/InRangeChecker.h"
#include "Scripts/Map/Spaceship.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/TutorialPlayer.h"
#include "Scripts/UI/MapUI/Hud/HudData.h"
#include "engine/All.h"
#include "maptiles/Map.h"
#include "scenario/Targets.h"

namespace app {

namespace {

using scenario::TargetPoint;

TargetPoint Missing(std::string what) { return {std::nullopt, std::move(what), false, std::nullopt, std::nullopt}; }

// Where a world point shows on the main camera's screen.
TargetPoint OnScreen(const glm::vec3& world, const std::string& what) {
  const auto camera = engine::Camera::main();
  if (!camera) return Missing("there is no main camera");
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  if (screen.z <= 0.0f) return Missing(what + " is behind the camera");
  return {glm::vec2(screen.x, screen.y), {}, false, world, std::nullopt};
}

engine::Ref<engine::GameObject> Avatar() { return engine::FindWithTag("Player"); }

float DistanceToAvatar(const engine::GameObject& object, const engine::Ref<engine::GameObject>& avatar) {
  return glm::length(object.transform().position() - avatar->transform().position());
}

// The roles ask every frame while the scenario waits: each candidate is looked at through one
// check of its reference, against the avatar's place taken once.
template <class T, class Keep>
engine::Ref<T> Nearest(const std::vector<engine::Ref<T>>& candidates, const engine::Ref<engine::GameObject>& avatar,
                       Keep keep) {
  const glm::vec3 from = avatar->transform().position();
  const engine::Ref<T>* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& candidate : candidates) {
    const T* each = candidate.Get();
    if (!each || !each->gameObject().activeInHierarchy() || !keep(*each)) continue;
    const float distance = glm::length(each->transform().position() - from);
    if (distance < best) {
      best = distance;
      nearest = &candidate;
    }
  }
  return nearest ? *nearest : engine::Ref<T>{};
}

// The nearest candidate that keep takes and the nearest of all, in one pass.
template <class T, class Keep>
std::pair<engine::Ref<T>, engine::Ref<T>> NearestAndNearestOfAll(const std::vector<engine::Ref<T>>& candidates,
                                                                 const engine::Ref<engine::GameObject>& avatar,
                                                                 Keep keep) {
  const glm::vec3 from = avatar->transform().position();
  const engine::Ref<T>* nearest = nullptr;
  const engine::Ref<T>* nearestOfAll = nullptr;
  float best = std::numeric_limits<float>::infinity(), bestOfAll = best;
  for (const auto& candidate : candidates) {
    const T* each = candidate.Get();
    if (!each || !each->gameObject().activeInHierarchy()) continue;
    const float distance = glm::length(each->transform().position() - from);
    if (distance < bestOfAll) {
      bestOfAll = distance;
      nearestOfAll = &candidate;
    }
    if (distance < best && keep(*each)) {
      best = distance;
      nearest = &candidate;
    }
  }
  return {nearest ? *nearest : engine::Ref<T>{}, nearestOfAll ? *nearestOfAll : engine::Ref<T>{}};
}

const std::vector<engine::Ref<game::Spaceship>>* ShipsInRange() {
  const auto checker = FirstOfType<game::InRangeChecker>();
  return checker ? &checker->NearbySpaceships : nullptr;
}

TargetPoint HubPoint(const game::Hub& hub) {
  const auto& box = hub._interactBox;
  return OnScreen(box ? box->transform().position() : hub.transform().position(), "the hub " + hub.Info.Name);
}

// With the object's place on the earth, for a walk to it.
TargetPoint WithPlace(TargetPoint point, const glm::vec3& world, const maptiles::Map& map) {
  point.world = world;
  const maptiles::Coordinates place = map.ToCoordinates(glm::dvec3(world));
  point.place = scenario::Place{place.latitude, place.longitude};
  return point;
}

TargetPoint ShipNearestAvatar(const std::string&) {
  const auto avatar = Avatar();
  if (!avatar) return Missing("there is no avatar");
  const auto ship = Nearest(AllOfType<game::Spaceship>(), avatar, [](const auto&) { return true; });
  if (!ship) return Missing("no spaceship is on the map");
  return OnScreen(ship->transform().position(), "the nearest spaceship");
}

bool ShowsOnScreen(const glm::vec3& world) {
  const auto camera = engine::Camera::main();
  if (!camera) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f && screen.x < engine::Screen::width() &&
         screen.y < engine::Screen::height();
}

bool IsIdle(const game::Spaceship& ship) {
  return ship.IsClickable && ship.LifeStage == game::Spaceship::SpaceshipLifeStage::Idle;
}

// A player who sees no ship in reach walks to one: the nearest idle ship on the map, wherever it is.
TargetPoint IdleShip(const std::string&) {
  const auto avatar = Avatar();
  const auto map = FirstOfType<maptiles::Map>();
  if (!avatar || !map) return Missing("there is no avatar on a map");
  const auto ship = Nearest(AllOfType<game::Spaceship>(), avatar, IsIdle);
  if (!ship) return Missing("no idle spaceship is on the map");
  const glm::vec3 world = ship->transform().position();
  return WithPlace(OnScreen(world, "the nearest idle spaceship"), world, *map);
}

// A player taps a ship he sees: an idle one in reach beside the screen's edge is passed over.
TargetPoint IdleShipInRange(const std::string&) {
  const auto avatar = Avatar();
  const auto* inRange = ShipsInRange();
  if (!avatar || !inRange) return Missing("there is no avatar with a range");
  const auto ship = Nearest(*inRange, avatar, [&](const game::Spaceship& s) {
    return IsIdle(s) && ShowsOnScreen(s.transform().position());
  });
  if (!ship) {
    if (Nearest(*inRange, avatar, IsIdle)) return Missing("the idle spaceships in range are off the screen");
    const auto& all = AllOfType<game::Spaceship>();
    return Missing("no idle spaceship is in range (" + std::to_string(inRange->size()) + " in range, " +
                   std::to_string(all.size()) + " on the map)");
  }
  return OnScreen(ship->transform().position(), "the idle spaceship in range");
}

TargetPoint NamedHub(const std::string& name) {
  if (name.empty()) return {std::nullopt, "the role \"hub\" needs the hub's \"name\"", true, std::nullopt, std::nullopt};
  for (const auto& hub : AllOfType<game::Hub>())
    if (hub->Info.Name == name) return HubPoint(*hub);
  return Missing("no hub named \"" + name + "\" is on the map");
}

TargetPoint HubInRange(const std::string& name) {
  const auto avatar = Avatar();
  const auto checker = FirstOfType<game::InRangeChecker>();
  if (!avatar || !checker) return Missing("there is no avatar with a range");
  const auto hub = Nearest(checker->NearbyHubs, avatar,
                           [&](const game::Hub& h) { return name.empty() || h.Info.Name == name; });
  if (!hub)
    return Missing(name.empty() ? "no hub is in range" : "the hub \"" + name + "\" is not in range");
  return HubPoint(*hub);
}

// A wounded player walks to the nearest hub on the map to heal in its heal room; a player at full
// health has no hub to go to.
TargetPoint HubWhenWounded(const std::string&) {
  const game::ServerData* mirror = game::hud::Mirror();
  const auto* stats = mirror && mirror->Player.PlayerStats() ? &*mirror->Player.PlayerStats() : nullptr;
  if (!stats) return Missing("the player's health is not known yet");
  if (!(stats->CurrentHP < stats->MaxHP))
    return Missing("the player is at full health (" + std::to_string(static_cast<int>(stats->CurrentHP)) + " HP)");
  const auto avatar = Avatar();
  const auto map = FirstOfType<maptiles::Map>();
  if (!avatar || !map) return Missing("there is no avatar on a map");
  const auto hub = Nearest(AllOfType<game::Hub>(), avatar, [](const auto&) { return true; });
  if (!hub) return Missing("no hub is on the map");
  return WithPlace(HubPoint(*hub), hub->transform().position(), *map);
}

// The nearest hub on the map: its place on the earth always (a walk goes to it), its point on the
// screen only once it is in reach (where a tap opens it).
TargetPoint NearestHub(const std::string&) {
  const auto avatar = Avatar();
  const auto map = FirstOfType<maptiles::Map>();
  const auto checker = FirstOfType<game::InRangeChecker>();
  if (!avatar || !map || !checker) return Missing("there is no avatar with a range on a map");
  const auto hub = Nearest(AllOfType<game::Hub>(), avatar, [](const auto&) { return true; });
  if (!hub) return Missing("no hub is on the map");
  const bool inReach = std::any_of(checker->NearbyHubs.begin(), checker->NearbyHubs.end(),
                                   [&](const engine::Ref<game::Hub>& near) { return near.Get() == hub.Get(); });
  TargetPoint point = inReach ? HubPoint(*hub) : Missing("the hub " + hub->Info.Name + " is not in reach yet");
  return WithPlace(std::move(point), hub->transform().position(), *map);
}

TargetPoint ScreenMiddle() {
  return {glm::vec2(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f), {}, false, std::nullopt,
          std::nullopt};
}

// The jails as the scripted player knows them: each hub's record as its last visit or offload
// brought it. A hub not visited yet is taken for a new one, its jail empty at level one.
std::map<std::string, game::HubData>& KnownHubs() {
  static std::map<std::string, game::HubData> known;
  return known;
}

// The known hubs, with what the last visit brought.
const std::map<std::string, game::HubData>& KnownHubs(const game::ServerData& mirror) {
  auto& known = KnownHubs();
  if (const auto& last = mirror.Game.LastHubVisited) known[last->UniqueId] = *last;
  return known;
}

// The caught aliens a jail's selection page shows in its first row: the ones a round picks from
// (content/Scenarios/next-fight.json presses that many).
constexpr std::size_t kAliensPickedFrom = 4;

// Whether the jail of that record (none: a new hub's) has a free place for one of the bag's first aliens.
bool JailTakesOne(const game::ServerData& mirror, const game::HubData* hub) {
  const auto& bag = mirror.Player.CaughtAliens();
  const auto& title = mirror.Title.HubTitleData;
  if (!bag || bag->empty() || !title || !title->JailInfo) return false;
  const int level = hub && title->hubExperienceBrackets ? title->hubExperienceBrackets->GetLevelFromExp(hub->JailRoomExp) : 1;
  const game::JailTierCapacity* capacity = title->JailInfo->GetTierLevel(level);
  if (!capacity) return false;
  const std::array<int, 3> held = hub ? std::array<int, 3>{hub->NumTierOneAlien, hub->NumTierTwoAlien, hub->NumTierThreeAlien}
                                      : std::array<int, 3>{0, 0, 0};
  for (std::size_t i = 0; i < bag->size() && i < kAliensPickedFrom; ++i) {
    const int tier = game::TieredAlienSlot::TierOf((*bag)[i]);
    if (tier >= 1 && tier <= 3 && capacity->GetTierInfo(tier) > held[static_cast<std::size_t>(tier - 1)]) return true;
  }
  return false;
}

bool Wounded(const game::ServerData& mirror) {
  const auto& stats = mirror.Player.PlayerStats();
  return stats && stats->CurrentHP < stats->MaxHP;
}

int ActiveTasks(const game::ServerData& mirror) {
  const auto& tasks = mirror.Player.TaskData();
  return tasks && tasks->ActiveTasks ? static_cast<int>(tasks->ActiveTasks->size()) : 0;
}

// A visit walks up to the hub, well inside the reach: a phone still walking a track as the walk
// there began (which then goes on) cannot carry the hub out of reach before the tap.
constexpr float kByTheHub = 8.0f;

// The hub a round visits, with its place (a walk goes to it) and, once the player stands by it, its
// point on the screen: with caught aliens, the nearest hub whose jail has a free place for one;
// else, for a wounded player (to heal) or one with room for another task (to take it), the nearest
// hub.
TargetPoint HubToVisit(const std::string&) {
  const game::ServerData* mirror = game::hud::Mirror();
  if (!mirror || !mirror->Player.PlayerStats()) return Missing("the player's data is not known yet");
  const auto avatar = Avatar();
  const auto map = FirstOfType<maptiles::Map>();
  const auto checker = FirstOfType<game::InRangeChecker>();
  if (!avatar || !map || !checker) return Missing("there is no avatar with a range on a map");
  // Every hub not visited yet has the same empty jail: its answer is worked out once, and once for
  // each known hub.
  const auto& known = KnownHubs(*mirror);
  const bool newJailTakesOne = JailTakesOne(*mirror, nullptr);
  std::map<std::string_view, bool> knownTakesOne;
  for (const auto& [id, record] : known) knownTakesOne.emplace(id, JailTakesOne(*mirror, &record));
  const auto takesOne = [&](const game::Hub& h) {
    const auto it = knownTakesOne.find(h.Info.UniqueId);
    return it == knownTakesOne.end() ? newJailTakesOne : it->second;
  };
  const auto& hubs = AllOfType<game::Hub>();
  const auto nearest = NearestAndNearestOfAll(hubs, avatar, takesOne);
  auto hub = nearest.first;
  if (!hub && (Wounded(*mirror) || ActiveTasks(*mirror) < game::UITaskRoom::MAX_TASK_COUNT)) hub = nearest.second;
  if (!hub)
    return Missing("no hub to visit: no jail about has room for the bag's aliens, the player is at full health and has " +
                   std::to_string(ActiveTasks(*mirror)) + " tasks");
  const bool inReach = std::any_of(checker->NearbyHubs.begin(), checker->NearbyHubs.end(),
                                   [&](const engine::Ref<game::Hub>& near) { return near.Get() == hub.Get(); });
  const float distance = DistanceToAvatar(hub->gameObject(), avatar);
  TargetPoint point = inReach && distance <= kByTheHub
                          ? HubPoint(*hub)
                          : Missing("the player is not by the hub " + hub->Info.Name + " yet (" +
                                    std::to_string(static_cast<int>(distance)) + " m away)");
  return WithPlace(std::move(point), hub->transform().position(), *map);
}

// The hub screen that is open, once its visit brought the hub's record.
const game::UIHubScreen* OpenHubScreen() {
  const auto screen = FirstOfType<game::UIHubScreen>();
  return screen && screen->gameObject().activeInHierarchy() && screen->hubData() ? screen.Get() : nullptr;
}

// For skip_unless: the open hub's jail has a free place for one of the bag's first aliens.
TargetPoint JailTakesAliens(const std::string&) {
  const game::ServerData* mirror = game::hud::Mirror();
  const game::UIHubScreen* screen = OpenHubScreen();
  if (!mirror || !screen) return Missing("no hub screen is open with its hub's record");
  if (!JailTakesOne(*mirror, &*screen->hubData()))
    return Missing("the hub's jail has no free place for the bag's aliens (" +
                   std::to_string(mirror->Player.CaughtAliens() ? mirror->Player.CaughtAliens()->size() : 0) + " caught)");
  return ScreenMiddle();
}

// For skip_unless: a hub screen is open and the player has room for another task.
TargetPoint TaskToTake(const std::string&) {
  const game::ServerData* mirror = game::hud::Mirror();
  if (!mirror || !OpenHubScreen()) return Missing("no hub screen is open with its hub's record");
  if (ActiveTasks(*mirror) >= game::UITaskRoom::MAX_TASK_COUNT)
    return Missing("the player has " + std::to_string(ActiveTasks(*mirror)) + " tasks, as many as he may");
  return ScreenMiddle();
}

// For skip_unless: one of the player's tasks is complete, its reward waiting to be claimed.
TargetPoint TaskToClaim(const std::string&) {
  const game::ServerData* mirror = game::hud::Mirror();
  if (!mirror) return Missing("the player's data is not known yet");
  const auto& tasks = mirror->Player.TaskData();
  if (tasks && tasks->ActiveTasks)
    for (const auto& task : *tasks->ActiveTasks)
      if (task.TaskStatus == game::TaskStatus::Success) return ScreenMiddle();
  return Missing("no task is complete");
}

// The running tutorial of that name, at the screen's middle (for skip_unless: a later start finishing
// the tutorials its first session left).
TargetPoint TutorialPlaying(const std::string& name) {
  const auto id = game::EnumFromName<game::TutorialID>(name);
  if (!id) return {std::nullopt, "there is no tutorial " + name, true, std::nullopt, std::nullopt};
  const auto* tutorials = game::TutorialManager::Exist() ? game::TutorialManager::Instance() : nullptr;
  if (!tutorials || !tutorials->IsTutorialPlaying(*id)) return Missing("the " + name + " tutorial is not playing");
  return ScreenMiddle();
}

// While the tutorials are on and the one of that name has not been played (for skip_unless: a later
// start playing the hub's tutorial that its first session did not reach), the screen's middle.
TargetPoint TutorialNotPlayed(const std::string& name) {
  const auto id = game::EnumFromName<game::TutorialID>(name);
  if (!id) return {std::nullopt, "there is no tutorial " + name, true, std::nullopt, std::nullopt};
  const auto* tutorials = game::TutorialManager::Exist() ? game::TutorialManager::Instance() : nullptr;
  if (!tutorials || !tutorials->TutorialsEnabled()) return Missing("the tutorials are off");
  if (!game::hud::Mirror() || !game::hud::Mirror()->Player.TutorialsPlayed())
    return Missing("the tutorials played are not known yet");
  if (tutorials->HasTutorialBeenPlayed(*id)) return Missing("the " + name + " tutorial has been played");
  return ScreenMiddle();
}

// The starter-pack step of the first tutorial: the backend's special reward, answered once.
scenario::SetupProgress StarterPack(bool first) {
  using State = scenario::SetupProgress::State;
  struct Request {
    bool answered = false;
    std::string error;
  };
  static std::shared_ptr<Request> request;
  if (first) {
    request = std::make_shared<Request>();
    auto* manager = game::PlayFabManager::Instance();
    if (!manager) return {State::Failed, "there is no backend manager"};
    manager->ObtainSpecialReward(
        "StarterPack", game::RewardLabel::StarterPack, [r = request] { r->answered = true; },
        [r = request](const backend::BackendError& error) {
          r->answered = true;
          r->error = error.ErrorMessage.empty() ? "the backend refused it" : error.ErrorMessage;
        });
  }
  if (!request->answered) return {State::Waiting, "the backend has not answered yet"};
  if (!request->error.empty()) return {State::Failed, "the starter pack was refused: " + request->error};
  return {State::Done, {}};
}

}  // namespace

void RegisterTutorialSetups() { scenario::RegisterSetup("starter_pack", StarterPack); }

namespace {

std::string Metres(float metres) { return std::to_string(static_cast<long>(metres + 0.5f)) + " m"; }

std::string ShipStage(const game::Spaceship& ship) {
  switch (ship.LifeStage) {
    case game::Spaceship::SpaceshipLifeStage::Spawn: return "landing";
    case game::Spaceship::SpaceshipLifeStage::Idle: return ship.IsClickable ? "idle" : "idle, not tappable";
    case game::Spaceship::SpaceshipLifeStage::Despawn: return "leaving";
  }
  return "?";
}

}  // namespace

std::vector<std::string> WorldListing() {
  std::vector<std::string> lines;
  std::vector<std::string> roles = scenario::TargetRoles();
  for (const auto& role : roles) {
    const scenario::TargetFinder* finder = scenario::FindTarget(role);
    if (!finder) continue;
    const TargetPoint point = (*finder)("");
    std::string line = "role " + role + ": ";
    if (point.never)
      line += "needs a \"name\"";
    else if (point.screen)
      line += "on the screen at (" + std::to_string(static_cast<int>(point.screen->x)) + ", " +
              std::to_string(static_cast<int>(point.screen->y)) + ")";
    else
      line += point.missing;
    lines.push_back(line);
  }
  const auto avatar = Avatar();
  if (!avatar) {
    lines.push_back("no avatar is on a map");
    return lines;
  }
  // Nearest first, hubs before spaceships.
  std::vector<std::pair<float, std::string>> hubs, ships;
  for (const auto& hub : AllOfType<game::Hub>()) {
    if (!hub || !hub->gameObject().activeInHierarchy()) continue;
    const float distance = DistanceToAvatar(hub->gameObject(), avatar);
    hubs.emplace_back(distance, "hub \"" + hub->Info.Name + "\": " + Metres(distance) + ", " +
                                    game::EnumName(hub->State) + (hub->IsInRange() ? ", in range" : ""));
  }
  const auto* inRange = ShipsInRange();
  for (const auto& ship : AllOfType<game::Spaceship>()) {
    if (!ship || !ship->gameObject().activeInHierarchy()) continue;
    const float distance = DistanceToAvatar(ship->gameObject(), avatar);
    const bool reach = inRange && std::find(inRange->begin(), inRange->end(), ship) != inRange->end();
    ships.emplace_back(distance, "spaceship: " + Metres(distance) + ", " + ShipStage(*ship) +
                                     (reach ? ", in range" : "") +
                                     (ShowsOnScreen(ship->transform().position()) ? "" : ", off the screen"));
  }
  for (auto* group : {&hubs, &ships}) {
    std::stable_sort(group->begin(), group->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [distance, line] : *group) lines.push_back(std::move(line));
  }
  return lines;
}

void RegisterMapTargets() {
  scenario::RegisterTarget("ship_nearest_avatar", ShipNearestAvatar);
  scenario::RegisterTarget("idle_ship_in_range", IdleShipInRange);
  scenario::RegisterTarget("idle_ship", IdleShip);
  scenario::RegisterTarget("hub", NamedHub);
  scenario::RegisterTarget("hub_in_range", HubInRange);
  scenario::RegisterTarget("hub_when_wounded", HubWhenWounded);
  scenario::RegisterTarget("nearest_hub", NearestHub);
  scenario::RegisterTarget("tutorial_playing", TutorialPlaying);
  scenario::RegisterTarget("tutorial_not_played", TutorialNotPlayed);
  scenario::RegisterTarget("hub_to_visit", HubToVisit);
  scenario::RegisterTarget("jail_takes_aliens", JailTakesAliens);
  scenario::RegisterTarget("task_to_take", TaskToTake);
  scenario::RegisterTarget("task_to_claim", TaskToClaim);
  // A new run's player knows no hub yet.
  KnownHubs().clear();
}

}  // namespace app
