#pragma once
// A signed-in player (no download) and every cloud function answered by a double with the
// smallest answer its record reads, for the tests of the manager's cloud-function operations.
#include <functional>
#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "Scripts/Core/Data/Hubs/InvasionInfo.h"
#include "protocol/DateTime.h"

class FunctionsTest : public ManagerTest {
 protected:
  using PlayFabManager = game::PlayFabManager;

  static inline const std::vector<std::string> FUNCTIONS{
      PlayFabManager::FUNC_ON_INVENTORY_UPDATED, PlayFabManager::FUNC_TASK_CREATE,
      PlayFabManager::FUNC_TASK_RESOLVE,         PlayFabManager::FUNC_REMOVE_ITEMS_NAME,
      PlayFabManager::FUNC_ONHUBVISITED_NAME,    PlayFabManager::FUNC_ONALIENOFFLOAD_NAME,
      PlayFabManager::FUNC_ONARSTART_NAME,       PlayFabManager::FUNC_ONARFIGHTSTART_NAME,
      PlayFabManager::FUNC_ONAREND_NAME,         PlayFabManager::FUNC_ONTUTORIALRESET,
      PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME, PlayFabManager::FUNC_MAP_UPDATE,
      PlayFabManager::FUNC_START_INVASION,       PlayFabManager::FUNC_GET_INVASION_REWARD,
      PlayFabManager::FUNC_GRANT_SPECIAL_REWARD, PlayFabManager::FUNC_ONHEALTH_REFILL,
      PlayFabManager::FUNC_TEST_ATTACK,          PlayFabManager::FUNC_DELETE_PLAYER_NAME};

  void SetUp() override;  // FunctionsFixture.cpp

  // One operation of the manager, started with the outcome's callbacks.
  using Call = std::function<void(PlayFabManager&, Outcome&)>;

  // Starts the call and runs until it ends in one of its callbacks.
  Outcome Run(const Call& call) {
    Outcome out;
    call(Manager(), out);
    EXPECT_TRUE(Until([&] { return out.done(); }));
    Frames(2);
    return out;
  }

  // A save time that is later than every one handed out before in this test.
  std::string NextSaveTime() {
    saveTime += std::chrono::seconds(1);
    return protocol::FormatIsoDateTime(saveTime);
  }

  // The reward news raised while the test runs, with its label.
  struct RewardNews {
    std::vector<std::pair<std::vector<game::ItemInfo>, game::RewardLabel>> raised;
    void OnNews(const std::vector<game::ItemInfo>& items, game::RewardLabel label) { raised.emplace_back(items, label); }
  };
  void ListenForRewardNews() {
    game::DataEvents::OnRewardedItemsObtained().Add(&rewardNews, &RewardNews::OnNews);
  }

  std::string playerId;
  engine::UtcTime saveTime = engine::Time::UtcNow();
  RewardNews rewardNews;
};
