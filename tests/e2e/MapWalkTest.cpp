// A new player on the map: signs up, reaches the map of the embedded backend, walks the shipped GPX
// track across a tile border, sees the new tiles' hubs register with their push topics, and hears a
// hub state change that the server published to a hub's topic.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Manager/PushConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Map/HubManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "push/EmbeddedPushTransport.h"
#include "push/Messaging.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "E2EBackend.h"
#include "engine/Assets.h"

namespace {

TEST(MapWalkTest, ANewPlayerWalksAcrossATileBorderAndHearsAPushedHubState) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-map");
  {
    // The phone's clock and the service's are the same wall clock, as on a real phone.
    engine::EngineConfig config;
    config.utcStart = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    engine::Engine eng(config);
    engine::LogCapture log;
    engine::Application::SetPersistentDataPath(folder.string());
    device::DeviceProfile phone;
    phone.androidId = "0123456789abcdee";
    phone.location.walk = engine::Assets::Root() + "/Walks/old-town-east.gpx";
    device::Device::Configure(phone);
    auto service = E2EServiceIn(folder);
    game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(service));
    game::PushConnection::Connect(std::make_unique<push::EmbeddedPushTransport>(service));
    std::vector<std::string> pushedTopics;
    push::Messaging::MessageReceived().Connect([&](const push::MessageReceivedEventArgs& m) { pushedTopics.push_back(m.From); });

    auto first = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/first-start.json");
    ASSERT_TRUE(first.scenario) << first.error;
    game::RegisterGameScenes();
    eng.Boot("BootScene");
    // Without the first tutorials pending, the map hears push news.
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    const auto reached = scenario::RunScenario(eng, *first.scenario, 300,
                                               {{"email", "walker@example.invalid"}, {"password", "Str0ng!pass"},
                                                {"name", "Walker"}, {"weight", "70"}, {"height", "175"}});
    ASSERT_TRUE(reached.passed) << reached.failure;

    engine::Ref<game::MapSceneManager> manager;
    ASSERT_TRUE(eng.RunUntil([&] { return (manager = engine::FindObjectOfType<game::MapSceneManager>()) && manager->MapInitialized(); }, 30));
    auto hubs = engine::FindObjectOfType<game::HubManager>();
    ASSERT_TRUE(hubs);
    const auto startTile = *manager->Map()->centreTile();
    ASSERT_TRUE(eng.RunUntil([&] { return push::Messaging::SubscribedTopics().size() >= hubs->AllHubs.size() && !hubs->AllHubs.empty(); }, 10));
    const std::vector<std::string> firstHubs = hubs->GetHubListSerialized();
    EXPECT_TRUE(log.Contains("[MapSceneManager] The map is ready"));

    // East along the track until the tile changes and the new column's hubs are in.
    ASSERT_TRUE(eng.RunUntil([&] { return *manager->Map()->centreTile() != startTile; }, 300));
    EXPECT_EQ(*manager->Map()->centreTile(), startTile.Offset(1, 0));
    eng.RunFor(2);
    std::vector<std::string> newHubs;
    for (const auto& id : hubs->GetHubListSerialized())
      if (std::find(firstHubs.begin(), firstHubs.end(), id) == firstHubs.end()) newHubs.push_back(id);
    ASSERT_FALSE(newHubs.empty());
    ASSERT_TRUE(eng.RunUntil([&] {
      const auto topics = push::Messaging::SubscribedTopics();
      return std::find(topics.begin(), topics.end(), newHubs.front()) != topics.end();
    }, 10));
    // The avatar walked along: it is in the new centre tile.
    const auto avatar = engine::FindWithTag("Player");
    const auto centre = std::find_if(manager->Map()->tiles().begin(), manager->Map()->tiles().end(),
                                     [&](const auto& t) { return t->key() == *manager->Map()->centreTile(); });
    eng.RunFor(5);
    EXPECT_TRUE((*centre)->Contains(glm::dvec3(avatar->transform().position())));

    // The server starts an attack on one of the new hubs and publishes it to the hub's topic.
    const std::string target = newHubs.front();
    game::PlayFabManager::Instance()->TestStartAttack(target, {}, {});
    ASSERT_TRUE(eng.RunUntil([&] { return !pushedTopics.empty(); }, 10));
    EXPECT_EQ(pushedTopics.front(), "/topics/" + target);
    ASSERT_TRUE(eng.RunUntil([&] { return hubs->FindHub(target) && hubs->FindHub(target)->State == game::HubState::UnderAttack; }, 5));
    EXPECT_EQ(hubs->HubsUnderAttack.size(), 1u);
    // The next map update names the hub by the ID the client computed: the server keeps it attacked.
    manager->DoMapUpdateTest();
    eng.RunFor(3);
    EXPECT_EQ(hubs->FindHub(target)->State, game::HubState::UnderAttack);
    EXPECT_TRUE(hubs->FindHub(target)->AssignedTimer());
    // Where the player walks stays out of the logs.
    for (const auto& entry : log.Entries())
      EXPECT_TRUE(entry.text.find("46.04") == std::string::npos && entry.text.find("46.05") == std::string::npos &&
                  entry.text.find("14.50") == std::string::npos)
          << entry.text;
    push::Messaging::Connect(nullptr, {});
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
