#include "rules/player/FitnessDays.h"

#include <algorithm>
#include <utility>

#include "rules/common/PlayerKeys.h"
#include "rules/common/Times.h"
#include "protocol/DataKeys.h"

namespace server::rules {

using json = nlohmann::json;

namespace {

constexpr std::chrono::minutes kMaxUtcOffset{14 * 60};
constexpr const char* kLists[] = {"WeeklyMilestones1", "WeeklyMilestones2"};
constexpr const char* kTodayMarks[] = {"Milestone1TodaySet", "Milestone2TodaySet"};

long long Today(CloudFunctionContext& context) {
  const long long stored = ReadState(context.Player(), keys::kUtcOffsetMinutes, 0).get<long long>();
  const auto offset = std::clamp(std::chrono::minutes(stored), -kMaxUtcOffset, kMaxUtcOffset);
  return LocalDay(context.Now(), offset);
}

long long IntOr(const json& object, const char* name, long long fallback) {
  const auto found = object.find(name);
  return found != object.end() && found->is_number_integer() ? found->get<long long>() : fallback;
}

}  // namespace

FitnessDays::FitnessDays(CloudFunctionContext& context)
    : _context(context), _data(ReadKey(context.Player(), keys::kFitnessData)), _day(Today(context)) {
  const auto rules = context.Title().Data(protocol::title_data::kFitnessData);
  _rules = rules && rules->is_object() ? *rules : json::object();
  const json clock = ReadState(context.Player(), keys::kFitnessClock, json::object());
  _weekStart = IntOr(clock, "WeekStart", _day);
  _recordDay = IntOr(clock, "Day", _day);
  if (clock.contains("LastUpload") && clock["LastUpload"].is_string())
    _lastUpload = protocol::ParseIsoDateTime(clock["LastUpload"].get<std::string>());
  _pendingXp = std::max(0LL, IntOr(clock, "PendingXP", 0));
  // A day that moved back (the player flew west) keeps the later one: days never repeat.
  _day = std::max(_day, _recordDay);
  _weekStart = std::min(_weekStart, _day);
}

int FitnessDays::WeekLength() const { return static_cast<int>(std::clamp(IntOr(_rules, "WeekLength", 7), 1LL, 366LL)); }

void FitnessDays::RollOver() {
  if (_day > _recordDay) {
    _data["StepsToday"] = 0;
    _data["CaloriesBurnedToday"] = 0.0;
    _data["DistanceToday"] = 0;
    for (const char* mark : kTodayMarks) _data[mark] = false;
    _recordDay = _day;
  }
  const int length = WeekLength();
  if (_day - _weekStart >= length) {
    const long long weeklyXp[] = {IntOr(_rules, "WeeklyMilestone1XP", 0), IntOr(_rules, "WeeklyMilestone2XP", 0)};
    for (int i = 0; i < 2; ++i) {
      const json& list = _data[kLists[i]];
      const auto reached = list.is_array() ? std::count(list.begin(), list.end(), json(1)) : 0;
      if (reached >= length) _pendingXp += std::max(0LL, weeklyXp[i]);
      _data[kLists[i]] = json::array();
    }
    _weekStart += (_day - _weekStart) / length * length;
  }
  FitWeeklyLists();
}

void FitnessDays::FitWeeklyLists() {
  const auto days = static_cast<std::size_t>(_day - _weekStart + 1);
  for (const char* name : kLists) {
    json list = json::array();
    const json& old = _data[name];
    for (std::size_t i = 0; i < days; ++i)
      list.push_back(old.is_array() && i < old.size() && old[i] == json(1) ? 1 : 0);
    _data[name] = list;
  }
}

double FitnessDays::SecondsSinceLastUpload() const {
  if (!_lastUpload || *_lastUpload >= _context.Now()) return 0.0;
  return std::chrono::duration<double>(_context.Now() - *_lastUpload).count();
}

void FitnessDays::MarkUploaded() { _lastUpload = _context.Now(); }

bool FitnessDays::ReachMilestone(int milestone) {
  const char* mark = kTodayMarks[milestone - 1];
  const bool first = !_data.value(mark, false);
  _data[mark] = true;
  _data[kLists[milestone - 1]].back() = 1;
  return first;
}

long long FitnessDays::TakePendingXp() { return std::exchange(_pendingXp, 0); }

void FitnessDays::Save() {
  auto& player = _context.Player();
  WriteKey(player, keys::kFitnessData, _data);
  json clock = {{"Day", _recordDay}, {"WeekStart", _weekStart}, {"PendingXP", _pendingXp}};
  clock["LastUpload"] = protocol::FormatIsoDateTime(_lastUpload.value_or(_context.Now()));
  player.SetState(keys::kFitnessClock, clock);
}

}  // namespace server::rules
