#pragma once
// Backend answers written as the backend sends them, with "@N" for a save time N seconds into the
// test's day; the player's news named in the order they were raised; a parser of the test's own.
// Built on the inventory's test content, so that obtained items find their definitions.
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "protocol/DateTime.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/ServerResultParser.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Manager/TaskManager.h"
#include "game/inventory/InventoryTestContent.h"

class ResultTest : public InventoryTestContent {
 protected:
  ResultTest() {
    using game::DataEvents;
    game::TaskManager::Instance();  // stores the answers' task lists, as in the game
    Listen(DataEvents::OnPlayerStatsChanged(), "PlayerStats");
    Listen(DataEvents::OnFitnessDataChanged(), "FitnessData");
    Listen(DataEvents::OnLevelChanged(), "LevelsReached");
    Listen(DataEvents::OnCaughtAliensListChanged(), "CaughtAliens");
    Listen(DataEvents::OnVisitedHubListChanged(), "VisitedHubs");
    Listen(DataEvents::OnPlayerInventorySizesChanged(), "InventorySizes");
    Listen(DataEvents::OnPlayerInventoryInstancesChanged(), "InventoryInstances");
    Listen(DataEvents::OnPlayerTaskDataChanged(), "TaskData");
    Listen(DataEvents::OnItemDestroyed(), "ItemDestroyed");
    Listen(DataEvents::OnEquippedItemsDataChanged(), "EquippedItems");
    Listen(DataEvents::OnEncounteredAliensDataChanged(), "EncounteredAliens");
    Listen(DataEvents::OnInvadedHubsDataChanged(), "InvadedHubs");
  }
  ~ResultTest() override {
    if (!engine) return;  // its events went with it
    for (auto& disconnect : _disconnects) disconnect();
  }

  static engine::UtcTime At(int second) {
    return *protocol::ParseIsoDateTime("2026-03-01T12:00:00Z") + std::chrono::seconds(second);
  }
  // The answer's JSON with every "@N" written as that save time.
  static std::string WithSaveTimes(const std::string& json) {
    static const std::regex saveTime("@([0-9]+)");
    std::string out;
    auto last = json.cbegin();
    for (std::sregex_iterator it(json.begin(), json.end(), saveTime), end; it != end; ++it) {
      out.append(last, (*it)[0].first);
      out += "\"" + protocol::FormatIsoDateTime(At(std::stoi((*it)[1].str()))) + "\"";
      last = (*it)[0].second;
    }
    return out.append(last, json.cend());
  }
  template <class T>
  static T Answer(const std::string& json) {
    auto answer = game::FromJsonText<T>(WithSaveTimes(json), "test answer");
    if (!answer) ADD_FAILURE() << "the test answer does not decode: " << json;
    return answer.value_or(T{});
  }

  static game::PlayerData& Player() { return Mirror().Player; }

  std::vector<std::string> raised;
  game::ServerResultParser parser;

 private:
  template <class... Args>
  void Listen(engine::Event<Args...>& event, std::string name) {
    const auto id = event.Connect([this, name](Args...) { raised.push_back(name); });
    _disconnects.push_back([&event, id] { event.Disconnect(id); });
  }
  std::vector<std::function<void()>> _disconnects;
};
