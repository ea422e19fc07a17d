#pragma once
// A fight as a person would follow it, in the log at info level: its start (the alien, its tier,
// the weapon at hand), the hits dealt and taken (how much, the health left; a beam's hits a second
// at a time), the alien weakened, each throw and what came of it, and the end (won or lost and
// why, caught, fled). Each fight's record is kept for the run's summary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/AR/EndPageType.h"
#include "engine/All.h"

namespace game {

class ARFightController;
class Alien;
class PlayerEntity;
class BaseWeapon;
class BaseThrowable;

class FightLog : public engine::Component {
 public:
  // Hits that land this close together are told as one (a beam deals damage every frame).
  static constexpr double HIT_LINE_SECONDS = 1.0;

  struct Record {
    int number = 0;  // in the run, from 1
    std::string alien;
    int tier = 0;
    std::string weapon;  // at the start
    std::string outcome;  // "won: the alien was killed", ...; empty while the fight goes on
    int hitsDealt = 0;
    int hitsTaken = 0;
    float damageDealt = 0.0f;
    float damageTaken = 0.0f;
    int throws = 0;
    double seconds = 0.0;  // from the alien's spawn to the end
  };
  // The run's fights so far, in order.
  static const std::vector<Record>& Fights();

  engine::Ref<ARFightController> _fightController;  // designer-set

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // Damage that came close together, told once it stops or has gathered a while.
  struct Hits {
    float amount = 0.0f;
    int count = 0;
    double since = 0.0;
    std::int64_t lastFrame = 0;
  };

  void OnPlayerSpawned(PlayerEntity& player);
  void OnAlienSpawned(Alien& alien);
  void OnFightEnd(bool isDead, EndPageType page);
  void OnThrown();
  void TellHits(Hits& hits, bool dealt, bool force);
  std::string AlienName() const;
  Record* Current();

  engine::Ref<Alien> _alien;
  engine::Ref<PlayerEntity> _player;
  engine::Ref<BaseThrowable> _slotted;
  engine::Connections _fightConnections;  // the units of the fight under way
  Hits _dealt, _taken;
  double _startedAt = 0.0;
};

}  // namespace game
