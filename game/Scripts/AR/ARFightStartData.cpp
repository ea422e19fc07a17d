#include "Scripts/AR/ARFightStartData.h"

#include <cstdlib>
#include <string>

#include "Scripts/Core/Data/Json/JsonDateTime.h"
#include "Scripts/Core/Data/Json/JsonCodec.h"

namespace game {

namespace {

// Local wall time with up to seven fractional digits, trailing zeros left out, and the offset as
// +hh:mm: the form the backend's date-time reader takes for a local time.
std::string FormatLocalIsoDateTime(engine::UtcTime instant, std::chrono::minutes offset) {
  std::string text = FormatIsoDateTime(instant + offset);  // "...T14:05:09.2500000Z"
  if (!text.empty() && text.back() == 'Z') text.pop_back();
  if (const auto dot = text.find('.'); dot != std::string::npos) {
    const auto last = text.find_last_not_of('0');
    text.erase(last == dot ? dot : last + 1);
  }
  const long long minutes = offset.count();
  const long long magnitude = std::llabs(minutes);
  const auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  text += (minutes < 0 ? "-" : "+") + two(magnitude / 60) + ":" + two(magnitude % 60);
  return text;
}

}  // namespace

ARFightStartData::ARFightStartData(float startHP)
    : StartHP(startHP),
      FightStartTime(engine::Time::UtcNow()),
      FightStartUtcOffset(std::chrono::round<std::chrono::minutes>(engine::Time::LocalNow() - FightStartTime)) {}

JsonOut JsonWrite(const ARFightStartData& value) {
  JsonOut out = JsonOut::object();
  out["StartHP"] = JsonWrite(value.StartHP);
  out["FightStartTime"] = FormatLocalIsoDateTime(value.FightStartTime, value.FightStartUtcOffset);
  return out;
}

}  // namespace game
