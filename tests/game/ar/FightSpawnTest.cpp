// The spawn: the backend's alien only once this scene's start report is answered, the player armed
// on the first spawn, and a fight that cannot be set up ended with an error and the way back,
// never fought against a stale or made-up alien.
#include <string>

#include "FightSceneFixture.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "engine/Template.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using Fight = game::ARFightController;

// The alien comes from the backend's answer, so its instance ID must be kAlienInstance, and the
// player enters with the 60 health that the start report then carries as StartHP.
TEST_F(FightSceneTest, TheFirstSpawnArmsThePlayerAndReportsTheFightStart) {
  BuildScene();
  std::vector<std::string> heard;
  // Both handlers are connected before the spawn, because its events would otherwise be missed.
  // The player's handler looks at the guns at the moment of the event, so the list proves two
  // things: the guns were in place by then, and the alien came after the player.
  fight->OnPlayerSpawned.Connect([&](game::PlayerEntity& p) {
    heard.push_back(p.InstantiatedGuns.empty() ? "player unarmed" : "player armed");
  });
  fight->OnAlienSpawned.Connect([&](game::Alien&) { heard.push_back("alien"); });
  engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"player armed", "alien"}));
  ASSERT_TRUE(fight->Alien());
  EXPECT_EQ(fight->Alien()->AlienInstance().InstanceId, kAlienInstance);
  EXPECT_FLOAT_EQ(fight->Alien()->MaxHealth(), 80.0f);
  EXPECT_EQ(fight->Alien()->Target().Get(), fight->Player().Get());
  const auto& player = *fight->Player();
  ASSERT_EQ(player.InstantiatedGuns.size(), 1u);
  EXPECT_EQ(player.InstantiatedGuns[0]->WeaponInstanceID(), kGunInstance);
  EXPECT_TRUE(dynamic_cast<game::ProjectileGun*>(player.ActiveGun().Get()));
  EXPECT_FLOAT_EQ(player.CurrentHealth(), 60.0f);
  // The report arrives some time after the spawn, so the test waits for the first one and then
  // checks the count. A doubled report present by then fails the size check.
  Until([this] { return !Received(PlayFabManager::FUNC_ONARFIGHTSTART_NAME).empty(); });
  const auto starts = Received(PlayFabManager::FUNC_ONARFIGHTSTART_NAME);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["StartHP"], 60.0);
}

// The scene is built by hand here, not through BuildScene, so that the spawn is asked for while
// the start report is still unanswered. The mirror holds an alien with instance ID 1, which a
// spawn that did not wait would pick up.
TEST_F(FightSceneTest, ASpawnAskedForBeforeTheAnswerWaitsForIt) {
  Mirror().Game.NextAlienToFightWith = game::AlienInstance("alien_gloop", 1, game::AlienScalingSlice{});
  game::BuildFightScene(*engine::SceneManager::GetActiveScene());
  fight = engine::FindObjectOfType<Fight>();
  engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.0f, 2.0f});
  Frames(1);
  EXPECT_FALSE(fight->Alien()) << "the alien of an earlier scene is not fought";
  ASSERT_TRUE(Until([this] { return static_cast<bool>(fight->Alien()); }));
  EXPECT_EQ(fight->Alien()->AlienInstance().InstanceId, kAlienInstance);
  // The place asked for before the answer must survive the wait.
  EXPECT_EQ(fight->Alien()->transform().position(), glm::vec3(0.0f, 0.0f, 2.0f));
}

// A second start call while a fight runs replaces the alien but must leave the player's single gun
// alone. A repeated arming would show as two guns.
TEST_F(FightSceneTest, ALaterSpawnArmsNobodyAndReportsNoSecondStart) {
  StartFight();
  const auto first = fight->Alien();
  engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({1.0f, 0.0f, 3.0f});
  Frames(2);
  EXPECT_NE(fight->Alien().Get(), first.Get());
  EXPECT_EQ(fight->Player()->InstantiatedGuns.size(), 1u);
  // Three seconds give a wrongly sent second report time to arrive before the reports are counted.
  engine->RunFor(3);
  EXPECT_EQ(Received(PlayFabManager::FUNC_ONARFIGHTSTART_NAME).size(), 1u);
}

struct UnfightableCase {
  const char* name;
  std::optional<nlohmann::json> sceneStartAnswer;  // none: an answer the client cannot read
  std::string extraTemplate;                       // a template made by the test, "" for none
  std::string log;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const UnfightableCase& c, std::ostream* os) { *os << c.name; }

class UnfightableAliens : public FightSceneTest, public ::testing::WithParamInterface<UnfightableCase> {};

// Each case breaks the set-up at a different point, yet they must end alike: fight ended, not
// started, no alien anywhere, the reason in the log and no start report sent.
TEST_P(UnfightableAliens, EndTheSceneWithAnErrorAndNoFight) {
  const UnfightableCase& c = GetParam();
  // A stale alien of an ordinary kind, with instance ID 7. Falling back to it would give a fight
  // and fail the checks below.
  Mirror().Game.NextAlienToFightWith = game::AlienInstance("alien_gloop", 7, game::AlienScalingSlice{});
  // The answer has to be in place before BuildScene, since building the scene brings on the start
  // report it replies to.
  AnswerWith(PlayFabManager::FUNC_ONARSTART_NAME, c.sceneStartAnswer);
  BuildScene();
  // Made after the scene's own templates, which would replace a template of a title-data kind.
  if (c.extraTemplate == "alien_ghost") {
    // This template has an Alien component but no entry in the title data, so the set-up gets past
    // the template lookup and fails on the kind.
    engine::Templates::Register({"alien_ghost", [](engine::GameObject& root) { root.AddComponent<game::Alien>(); }});
  } else if (c.extraTemplate == "alien_armed") {
    // The template carries one gun, while the kind added below is given no abilities, so the guns
    // outnumber them. The title-data entry is needed, or the case would stop earlier, at the
    // unknown kind.
    engine::Templates::Register({"alien_armed", [](engine::GameObject& root) {
                                   auto alien = root.AddComponent<game::Alien>();
                                   auto gun = engine::GameObject::Create("Gun", engine::Ref<engine::GameObject>(&root));
                                   alien->InstantiatedGuns.push_back(gun->AddComponent<game::ProjectileGun>());
                                 }});
    game::AlienProperties kind;
    kind.FriendlyId = "alien_armed";
    kind.AlienTier = 1;
    kind.Health = 10;
    Mirror().Title.AlienTitleData->Aliens->push_back(kind);
  }
  // The fight keeps its own list of spawnable aliens, so a registered template is also named
  // there. The case without a template leaves the list as it is.
  if (!c.extraTemplate.empty()) fight->_allSpawnableAliens.push_back(c.extraTemplate);
  engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.0f, 2.0f});
  Frames(3);
  EXPECT_TRUE(fight->FightHasEnded());
  EXPECT_FALSE(fight->FightHasStarted());
  EXPECT_FALSE(fight->Alien());
  // This searches the scene itself: an alien that was created and then rejected must not be left
  // standing, even if the fight no longer refers to it.
  EXPECT_FALSE(engine::FindObjectOfType<game::Alien>());
  EXPECT_TRUE(log.ContainsPart(c.log)) << c.log;
  EXPECT_TRUE(Received(PlayFabManager::FUNC_ONARFIGHTSTART_NAME).empty());
}

// Builds a readable start answer that names the given kind. Its instance ID 9 differs from the
// stale 7, so the two cannot be confused.
nlohmann::json Naming(const std::string& friendlyId) {
  return {{"SaveTime", "2030-01-01T00:00:00Z"},
          {"NextAlienToFightWith", {{"InstanceId", 9}, {"FriendlyId", friendlyId}, {"ScalingValues", nlohmann::json::object()}}}};
}

// The rows follow the set-up in order: answer, named alien, template, kind, guns. The first row
// checks just the log prefix, while the others pin the reason. The names become test name
// suffixes, so they must be unique and hold letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Spawns, UnfightableAliens,
    ::testing::Values(
        UnfightableCase{"the_answer_failed", std::nullopt, "", "[ARFightController] - "},
        UnfightableCase{"no_alien_named", nlohmann::json{{"SaveTime", "2030-01-01T00:00:00Z"}}, "",
                        "[ARFightController] - Cannot get alien instance from server!  Please investigate!"},
        UnfightableCase{"no_template", Naming("alien_nobody"), "",
                        "[ARFightController] - Cannot get alien prefab based on friendly ID: alien_nobody. Please "
                        "investigate!"},
        UnfightableCase{"a_kind_the_title_data_does_not_know", Naming("alien_ghost"), "alien_ghost",
                        "[Alien] No alien kind \"alien_ghost\" in the title data"},
        UnfightableCase{"fewer_abilities_than_guns", Naming("alien_armed"), "alien_armed",
                        "[ARFightController] - The alien alien_armed cannot be set up for the fight"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
