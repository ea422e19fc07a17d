#include "rules/world/HubStates.h"

#include <algorithm>

#include "rules/common/Times.h"

namespace server::rules::world {

using json = nlohmann::json;

namespace {

constexpr auto kInvasionRecordLifetime = std::chrono::hours(24 * 7);

std::string HubKey(const std::string& hubId) { return "Hub/" + hubId; }
std::string InvasionKey(int id) { return "Invasion/" + std::to_string(id); }

std::optional<UtcTime> TimeMember(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? protocol::ParseIsoDateTime(found->get<std::string>()) : std::nullopt;
}

UtcTime After(UtcTime from, int seconds) { return from + std::chrono::seconds(seconds); }

}  // namespace

HubStatus HubStates::At(const std::string& hubId, UtcTime now) const {
  HubStatus status;
  status.hubId = hubId;
  const auto record = _world.Get(HubKey(hubId));
  if (!record || !record->is_object()) return status;
  const auto end = TimeMember(*record, "PhaseEnd");
  const int phase = record->value("Phase", 0);
  if (!end || (phase != static_cast<int>(HubState::UnderAttack) && phase != static_cast<int>(HubState::Invasion)))
    return status;
  if (now < *end) {
    status.state = static_cast<HubState>(phase);
    status.nextChange = *end;
    if (status.state == HubState::Invasion) {
      status.aliensRemain = record->value("AliensRemain", 0);
      status.invasionId = record->value("Invasion", 0);
    }
  } else if (const UtcTime destroyedEnd = After(*end, _rules.destroyedSeconds); now < destroyedEnd) {
    status.state = HubState::Destroyed;
    status.nextChange = destroyedEnd;
  }
  return status;
}

HubStatus HubStates::StartAttack(const std::string& hubId, UtcTime now) {
  const UtcTime end = After(now, _rules.attackedSeconds);
  _world.Put(HubKey(hubId), {{"Phase", static_cast<int>(HubState::UnderAttack)}, {"PhaseEnd", protocol::FormatIsoDateTime(end)}});
  return {hubId, HubState::UnderAttack, end, std::nullopt, 0};
}

HubStatus HubStates::StartInvasion(const std::string& hubId, UtcTime now) {
  // Old invasions go once nobody can claim them any more.
  for (const auto& [key, record] : _world.WithPrefix("Invasion/")) {
    const auto end = TimeMember(record, "End");
    if (!end || *end + kInvasionRecordLifetime < now) _world.Erase(key);
  }
  const auto stored = _world.Get("NextInvasionId");
  const int id = stored && stored->is_number_integer() ? std::max(1, stored->get<int>()) : 1;
  _world.Put("NextInvasionId", id + 1);
  const UtcTime end = After(now, _rules.invasionSeconds);
  _world.Put(InvasionKey(id), {{"HubId", hubId}, {"End", protocol::FormatIsoDateTime(end)}, {"Won", false}});
  _world.Put(HubKey(hubId), {{"Phase", static_cast<int>(HubState::Invasion)},
                             {"PhaseEnd", protocol::FormatIsoDateTime(end)},
                             {"AliensRemain", _rules.aliensToKill},
                             {"Invasion", id}});
  return {hubId, HubState::Invasion, end, _rules.aliensToKill, id};
}

HubStatus HubStates::DefeatAlien(const HubStatus& running, UtcTime now) {
  const int remain = std::max(0, running.aliensRemain.value_or(1) - 1);
  if (remain > 0) {
    _world.Put(HubKey(running.hubId), {{"Phase", static_cast<int>(HubState::Invasion)},
                                       {"PhaseEnd", protocol::FormatIsoDateTime(*running.nextChange)},
                                       {"AliensRemain", remain},
                                       {"Invasion", running.invasionId}});
    HubStatus status = running;
    status.aliensRemain = remain;
    return status;
  }
  _world.Erase(HubKey(running.hubId));
  if (auto record = _world.Get(InvasionKey(running.invasionId)); record && record->is_object()) {
    (*record)["Won"] = true;
    (*record)["WonAt"] = protocol::FormatIsoDateTime(now);
    _world.Put(InvasionKey(running.invasionId), *record);
  }
  return {running.hubId, HubState::Normal, std::nullopt, 0, 0};
}

std::optional<InvasionRecord> HubStates::Invasion(int id) const {
  const auto record = _world.Get(InvasionKey(id));
  if (!record || !record->is_object()) return std::nullopt;
  const auto end = TimeMember(*record, "End");
  if (!end) return std::nullopt;
  return InvasionRecord{id, record->value("HubId", ""), *end, record->value("Won", false), TimeMember(*record, "WonAt")};
}

protocol::MapHubUpdateResult HubUpdate(const HubStatus& status, UtcTime now, UtcTime saveTime) {
  return {status.hubId, status.state, status.nextChange.value_or(now), status.aliensRemain, saveTime};
}

}  // namespace server::rules::world
