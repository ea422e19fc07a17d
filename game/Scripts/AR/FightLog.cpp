/*
 * Writes a fight to the log in plain sentences and keeps a record of it with its totals. The fight
 * controller announces player, alien and end; the damage events in between only add to _dealt and
 * _taken, and Update passes these to TellHits, which writes a line and books the sum in the
 * record. The last record counts as running while its outcome is empty, so hits must be booked
 * before the outcome is set. Subscriptions for a single fight are collected in _fightConnections
 * and dropped at its end.
 */
#include "Scripts/AR/FightLog.h"

#include <cmath>
#include <cstdio>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/Core/Data/Aliens/AlienTitleData.h"
#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/BaseThrowable.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "engine/RunState.h"

namespace game {

namespace {

struct FightRecords {
  std::vector<FightLog::Record> fights;
};

// The list lives in the run state and not in a member, so the static Fights() can return it
// without a FightLog object.
std::vector<FightLog::Record>& Records() { return engine::RunState<FightRecords>().fights; }

// Health as the player reads it: whole points, never "-0".
std::string Points(float value) {
  const long rounded = std::lround(value);
  return std::to_string(rounded == 0 ? 0L : rounded);
}

// A last blow can push health below zero; the clamp makes -12 of 50 read "0 of 50 health left".
std::string HealthLeft(const Entity& unit) {
  return Points(std::max(0.0f, unit.CurrentHealth())) + " of " + Points(unit.MaxHealth()) + " health left";
}

// The title comes first and the friendly ID stands in when the title is empty.
std::string WeaponName(const engine::Ref<BaseWeapon>& weapon) {
  if (!weapon || !weapon->BaseStats()) return "no weapon";
  const auto& stats = *weapon->BaseStats();
  return stats.Title.Neutral.empty() ? stats.FriendlyID : stats.Title.Neutral;
}

const char* ThrowableName(const engine::Ref<BaseThrowable>& throwable) {
  if (!throwable) return "something";
  return throwable->Kind() == ThrowableType::Web ? "a web" : "a grenade";
}

// Only a leading a to z is changed, so "the alien" becomes "The alien" at the start of a sentence,
// while a name that starts otherwise stays as it is.
std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

const std::vector<FightLog::Record>& FightLog::Fights() { return Records(); }

// _fightController has to be set before this component is enabled; without it nothing is
// subscribed and no fight is logged.
void FightLog::OnEnable() {
  if (!_fightController) return;
  ListenWhileEnabled(_fightController->OnPlayerSpawned.Subscribe(this, &FightLog::OnPlayerSpawned));
  ListenWhileEnabled(_fightController->OnAlienSpawned.Subscribe(this, &FightLog::OnAlienSpawned));
  ListenWhileEnabled(_fightController->OnFightEnd.Subscribe(
      [this](bool isDead, EndPageType page, const std::string&, const std::string&, const std::string&,
             const std::function<void()>&) { OnFightEnd(isDead, page); },
      this));
}

// Returns the running fight, or null before the first one and after the last one ended. The
// pointer goes into a vector, so it must not be kept across the push_back of a new fight.
FightLog::Record* FightLog::Current() {
  auto& fights = Records();
  return fights.empty() || !fights.back().outcome.empty() ? nullptr : &fights.back();
}

// Falls back step by step: display name from the title data, then the friendly ID, then "the
// alien". It never returns an empty string, so the log sentences stay whole.
std::string FightLog::AlienName() const {
  if (!_alien) return "the alien";
  const std::string& kind = _alien->AlienInstance().FriendlyId;
  const auto mirror = engine::FindObjectOfType<ServerData>();
  const AlienProperties* properties =
      mirror && mirror->Title.AlienTitleData ? mirror->Title.AlienTitleData->GetProperties(kind) : nullptr;
  if (properties && !properties->DisplayName.empty()) return properties->DisplayName;
  return kind.empty() ? "the alien" : kind;
}

void FightLog::OnPlayerSpawned(PlayerEntity& player) {
  // The same player announced again must not be subscribed twice, or each hit taken would count
  // double.
  if (_player.Get() == &player) return;
  _player = player.Self<PlayerEntity>();
  _fightConnections += player.OnDamageTaken.Subscribe(
      [this](float, float amount) {
        _taken.amount += amount;
        ++_taken.count;
        // The first hit of a batch sets its start time; TellHits measures the longest wait from
        // there.
        if (_taken.count == 1) _taken.since = engine::Time::time();
        _taken.lastFrame = engine::Time::frameCount();
      },
      this);
  if (const auto thrower = engine::FindObjectOfType<ThrowableGun>()) {
    _fightConnections += thrower->OnThrown.Subscribe(this, &FightLog::OnThrown);
    _fightConnections += thrower->OnAmmoSlotted.Subscribe(
        [this](const engine::Ref<BaseThrowable>& throwable) {
          // OnThrown carries no argument, so the throwable is remembered here to be named when the
          // throw is told.
          _slotted = throwable;
          if (throwable)
            _fightConnections += throwable->OnUnsuccesfullThrow.Subscribe(
                [this] { engine::Log::Info("[Fight] The web missed " + AlienName()); }, this);
        },
        this);
  }
}

void FightLog::OnAlienSpawned(Alien& alien) {
  // _alien is set first because AlienName() reads it for the record below. Clearing both batches
  // keeps hits from before this fight out of its totals.
  _alien = alien.Self<Alien>();
  _dealt = {};
  _taken = {};
  _startedAt = engine::Time::time();
  const auto mirror = engine::FindObjectOfType<ServerData>();
  const AlienProperties* properties = mirror && mirror->Title.AlienTitleData
                                          ? mirror->Title.AlienTitleData->GetProperties(alien.AlienInstance().FriendlyId)
                                          : nullptr;
  Record record;
  // Numbers start at 1: with two fights in the list, the new one is 3.
  record.number = static_cast<int>(Records().size()) + 1;
  record.alien = AlienName();
  record.tier = properties ? properties->AlienTier : 0;
  // The weapon is read once, at this moment. If no player has been announced yet, the record says
  // "no weapon" and the log shows "?" for the health.
  record.weapon = _player ? WeaponName(_player->ActiveGun()) : "no weapon";
  Records().push_back(record);
  engine::Log::Info("[Fight] Fight " + std::to_string(record.number) + " begins: " + record.alien + " (tier " +
                    std::to_string(record.tier) + ", " + Points(alien.MaxHealth()) + " health) against the player (" +
                    (_player ? Points(_player->CurrentHealth()) : std::string("?")) + " health) with " + record.weapon);
  _fightConnections += alien.OnDamageTaken.Subscribe(
      [this](float, float amount) {
        _dealt.amount += amount;
        ++_dealt.count;
        if (_dealt.count == 1) _dealt.since = engine::Time::time();
        _dealt.lastFrame = engine::Time::frameCount();
      },
      this);
  _fightConnections += alien.OnWeakened.Subscribe(
      [this] {
        // The waiting hits are forced out first, so the blow that weakened the alien is told
        // before its effect.
        TellHits(_dealt, true, true);
        engine::Log::Info("[Fight] " + Capitalised(AlienName()) + " is weakened (" +
                          (_alien ? HealthLeft(*_alien) : std::string("?")) + "): a web can catch it now");
      },
      this);
  _fightConnections += alien.OnBreakWeb.Subscribe(
      [this](const std::function<void()>&) { engine::Log::Info("[Fight] " + Capitalised(AlienName()) + " breaks free of the web"); },
      this);
}

void FightLog::OnThrown() {
  // A throw is counted only while a fight runs, but it is logged either way.
  if (Record* record = Current()) ++record->throws;
  engine::Log::Info(std::string("[Fight] The player throws ") + ThrowableName(_slotted) + " at " + AlienName());
}

void FightLog::Update() {
  TellHits(_dealt, true, false);
  TellHits(_taken, false, false);
}

void FightLog::TellHits(Hits& hits, bool dealt, bool force) {
  if (hits.count == 0) return;
  // Hits are told once a whole frame passed without more (a beam hits in every frame's late step),
  // or once they gathered for a while.
  const bool stopped = engine::Time::frameCount() - hits.lastFrame >= 2;
  if (!force && !stopped && engine::Time::time() - hits.since < HIT_LINE_SECONDS) return;
  char amount[32];
  // Rounding first sends halves away from zero, as Points does; the format alone may turn 2.5 into
  // 2. Three hits of 4.5 read "14 in 3 hits", while the record below receives the exact 13.5.
  std::snprintf(amount, sizeof amount, "%.0f", std::round(hits.amount));
  const std::string over = hits.count > 1 ? " in " + std::to_string(hits.count) + " hits" : "";
  if (Record* record = Current()) {
    (dealt ? record->hitsDealt : record->hitsTaken) += hits.count;
    (dealt ? record->damageDealt : record->damageTaken) += hits.amount;
  }
  if (dealt)
    engine::Log::Info("[Fight] The player hits " + AlienName() + " for " + amount + over + " (" +
                      (_alien ? HealthLeft(*_alien) : std::string("?")) + ")");
  else
    engine::Log::Info("[Fight] " + Capitalised(AlienName()) + " hits the player for " + amount + over + " (" +
                      (_player ? HealthLeft(*_player) : std::string("?")) + ")");
  // Emptying the batch stops the next Update from telling and booking the same hits again.
  hits = {};
}

void FightLog::OnFightEnd(bool, EndPageType page) {
  // Both batches are flushed while the record still counts as running. Once the outcome is set,
  // Current() returns null and the last hits would be missing from the totals printed below.
  TellHits(_dealt, true, true);
  TellHits(_taken, false, true);
  Record* record = Current();
  // No running fight means none began or its end is already recorded, so a repeated end changes no
  // outcome.
  if (!record) return;
  const std::string alien = AlienName();
  switch (page) {
    case EndPageType::AlienDeathPage:
      record->outcome = "won: " + alien + " was killed";
      break;
    case EndPageType::AlienCaughtPage:
      // Told here: the fight ends as the alien is caught, before the catch's own news goes round.
      engine::Log::Info("[Fight] The web caught " + alien);
      record->outcome = "won: " + alien + " was caught";
      break;
    case EndPageType::PlayerDeath:
      record->outcome = "lost: the player was killed";
      break;
    case EndPageType::PlayerRunAway:
      record->outcome = "fled: the player ran away";
      break;
  }
  record->seconds = engine::Time::time() - _startedAt;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", record->seconds);
  engine::Log::Info("[Fight] Fight " + std::to_string(record->number) + " ends after " + seconds + " s, " +
                    record->outcome + " (the player dealt " + Points(record->damageDealt) + " in " +
                    std::to_string(record->hitsDealt) + " hits and took " + Points(record->damageTaken) + " in " +
                    std::to_string(record->hitsTaken) + ")");
  // Dropped last, so damage to this alien or player after the end no longer reaches the log.
  _fightConnections.DisconnectAll();
}

}  // namespace game
