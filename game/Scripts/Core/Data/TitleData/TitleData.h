#pragma once
// The backend's title data: the rule tables shared by all players, one record per key, each none
// until the download brings its key.
#include <map>
#include <optional>
#include <string>

#include "Scripts/Core/Data/Aliens/AlienTitleData.h"
#include "Scripts/Core/Data/TitleData/AlienXPTitleData.h"
#include "Scripts/Core/Data/TitleData/DamageTypesSetupTitleData.h"
#include "Scripts/Core/Data/TitleData/DefaultInventorySizes.h"
#include "Scripts/Core/Data/TitleData/FitnessTitleData.h"
#include "Scripts/Core/Data/TitleData/HubTitleData.h"
#include "Scripts/Core/Data/TitleData/InvasionsSetup.h"
#include "Scripts/Core/Data/TitleData/LevelRewardTitleData.h"
#include "Scripts/Core/Data/TitleData/LevelTitleData.h"
#include "Scripts/Core/Data/TitleData/TasksTitleData.h"
#include "protocol/DataKeys.h"

namespace game {

class TitleData {
 public:
  static inline const std::string TITLE_DATA_FITNESSDATA = protocol::title_data::kFitnessData;
  static inline const std::string TITLE_DATA_ALIENXPDATA = protocol::title_data::kAlienXPList;
  static inline const std::string TITLE_DATA_ALIEN = protocol::title_data::kAlienData;
  static inline const std::string TITLE_DATA_INVENTORY_TYPE_SIZE = protocol::title_data::kDefaultInventorySizes;
  static inline const std::string TITLE_DATA_LEVELDATA = protocol::title_data::kLevellingData;
  static inline const std::string TITLE_DATA_REWARD_LEVELDATA = protocol::title_data::kLevelRewardData;
  static inline const std::string TITLE_DATA_HUBDATA = protocol::title_data::kHubData;
  static inline const std::string TITLE_DATA_TASKS = protocol::title_data::kTasks;
  static inline const std::string TITLE_DATA_DAMAGE_TYPES = protocol::title_data::kDamageTypesSetup;
  static inline const std::string TITLE_DATA_INVASIONS_SETUP = protocol::title_data::kInvasionsSetup;

  std::optional<game::FitnessTitleData> FitnessTitleData;
  std::optional<game::AlienXPTitleData> AlienXPTitleData;
  std::optional<game::DefaultInventorySizes> DefaultInventorySizes;
  std::optional<game::LevelTitleData> LevelTitleData;              // not downloaded
  std::optional<game::LevelRewardTitleData> LevelRewardTitleData;  // not downloaded
  std::optional<game::AlienTitleData> AlienTitleData;
  std::optional<game::HubTitleData> HubTitleData;
  std::optional<game::TasksTitleData> TasksTitleData;
  std::optional<DamageTypesSetupTitleData> DamageTypesTitleData;
  std::optional<game::InvasionsSetup> InvasionsSetup;

  // Experience for a defeated alien: the catch table for `ALIEN_CAUGHT`, the kill table for any
  // other fight result (ARFightResult::AlienFightResult), by tier 1 to 3; otherwise 0 with a log.
  int GetXPForAlien(int fightResult, int alienTier) const;

  // Sets the eight downloaded tables from the key-to-JSON-text map of the title data, in the
  // download's order. A key that is absent leaves its table none; so does a text that does not
  // decode as its record (with a log line), without touching the other tables.
  void ApplyDownloadedTitleData(const std::map<std::string, std::string>& titleData);
};

}  // namespace game
