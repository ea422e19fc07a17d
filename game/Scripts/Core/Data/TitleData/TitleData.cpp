#include "Scripts/Core/Data/TitleData/TitleData.h"

#include "Scripts/Core/Data/Json/JsonText.h"
#include "engine/Log.h"
#include "protocol/Enumerations.h"

namespace game {

int TitleData::GetXPForAlien(int fightResult, int alienTier) const {
  const std::optional<TierXPData>* table = nullptr;
  if (AlienXPTitleData)
    table = fightResult == static_cast<int>(protocol::FightResult::ALIEN_CAUGHT) ? &AlienXPTitleData->Catch : &AlienXPTitleData->Kill;
  if (!table || !*table) {
    engine::Log::Error("[Getting XP for Aliens] There is no XP table for aliens!");
    return 0;
  }
  switch (alienTier) {
    case 1: return (*table)->Tier1;
    case 2: return (*table)->Tier2;
    case 3: return (*table)->Tier3;
    default:
      engine::Log::Error("[Getting XP for Aliens] Cannot get XP for given tier!");
      return 0;
  }
}

namespace {
template <class Record>
void ReadTable(const std::map<std::string, std::string>& titleData, const std::string& key,
               std::optional<Record>& member) {
  const auto entry = titleData.find(key);
  member = entry == titleData.end() ? std::nullopt : FromJsonText<Record>(entry->second, "title data " + key);
}
}  // namespace

void TitleData::ApplyDownloadedTitleData(const std::map<std::string, std::string>& titleData) {
  ReadTable(titleData, TITLE_DATA_FITNESSDATA, FitnessTitleData);
  ReadTable(titleData, TITLE_DATA_ALIENXPDATA, AlienXPTitleData);
  ReadTable(titleData, TITLE_DATA_INVENTORY_TYPE_SIZE, DefaultInventorySizes);
  ReadTable(titleData, TITLE_DATA_ALIEN, AlienTitleData);
  ReadTable(titleData, TITLE_DATA_HUBDATA, HubTitleData);
  ReadTable(titleData, TITLE_DATA_TASKS, TasksTitleData);
  ReadTable(titleData, TITLE_DATA_DAMAGE_TYPES, DamageTypesTitleData);
  ReadTable(titleData, TITLE_DATA_INVASIONS_SETUP, InvasionsSetup);
}

}  // namespace game
