#pragma once
// The report of a fight's end ("OnARSceneEnd"): whether it was the tutorial's, the invasion it
// belonged to, the alien fought, how it ended and the player's record of the fight. The damage
// totals and the end time are sent, as null, for the backend's reader but never filled.
#include <optional>
#include <utility>

#include "Scripts/AR/PlayerStateRecord.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Hubs/InvasionInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"
#include "protocol/Enumerations.h"

namespace game {

struct ARFightResult {
  using AlienFightResult = protocol::FightResult;
  using enum protocol::FightResult;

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
