#pragma once
// The report of a fight's end ("OnARSceneEnd"): whether it was the tutorial's, the invasion it
// belonged to, the alien fought, how it ended and the player's record of the fight. The damage
// totals and the end time are sent, as null, for the backend's reader but never filled.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "Scripts/AR/PlayerStateRecord.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Hubs/InvasionInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"

namespace game {

struct ARFightResult {
  enum AlienFightResult : int { ALIEN_CAUGHT = 0, ALIEN_KILLED = 1, PLAYER_KILLED = 2, PLAYER_RUNAWAY = 3 };

  bool TutorialFight = false;
  std::optional<game::InvasionInfo> InvasionInfo;
  AlienInstance AlienFought;
  AlienFightResult FightResult = PLAYER_RUNAWAY;
  std::optional<float> TotalDamageToAlien;
  std::optional<float> TotalDamageToPlayer;
  std::optional<engine::UtcTime> FightEndTime;
  game::PlayerStateRecord PlayerStateRecord;

  ARFightResult() = default;
  ARFightResult(bool tutorialFight, std::optional<game::InvasionInfo> invasionInfo, AlienInstance alienFought,
                AlienFightResult fightResult, game::PlayerStateRecord playerStateRecord,
                std::optional<float> totalDamageToAlien = std::nullopt,
                std::optional<float> totalDamageToPlayer = std::nullopt,
                std::optional<engine::UtcTime> fightEndTime = std::nullopt)
      : TutorialFight(tutorialFight),
        InvasionInfo(std::move(invasionInfo)),
        AlienFought(std::move(alienFought)),
        FightResult(fightResult),
        TotalDamageToAlien(totalDamageToAlien),
        TotalDamageToPlayer(totalDamageToPlayer),
        FightEndTime(fightEndTime),
        PlayerStateRecord(std::move(playerStateRecord)) {}
};

}  // namespace game

template <>
struct protocol::EnumInfo<game::ARFightResult::AlienFightResult> {
  static constexpr std::string_view TypeName = "ARFightResult.AlienFightResult";
  static constexpr std::array<std::string_view, 4> Names{"ALIEN_CAUGHT", "ALIEN_KILLED", "PLAYER_KILLED",
                                                         "PLAYER_RUNAWAY"};
};

namespace game {

void Members(auto& visit, RecordOf<ARFightResult> auto& r) {
  visit("TutorialFight", r.TutorialFight);
  visit("InvasionInfo", r.InvasionInfo);
  visit("AlienFought", r.AlienFought);
  visit("FightResult", r.FightResult);
  visit("TotalDamageToAlien", r.TotalDamageToAlien);
  visit("TotalDamageToPlayer", r.TotalDamageToPlayer);
  visit("FightEndTime", r.FightEndTime);
  visit("PlayerStateRecord", r.PlayerStateRecord);
}
ORBITSNARE_JSON_RECORD(ARFightResult)

}  // namespace game
