#include "Scripts/Core/Data/Fight/ARFightStartData.h"

#include <string>

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "protocol/DateTime.h"

namespace game {

ARFightStartData::ARFightStartData(float startHP)
    : StartHP(startHP),
      FightStartTime(engine::Time::UtcNow()),
      FightStartUtcOffset(std::chrono::round<std::chrono::minutes>(engine::Time::LocalNow() - FightStartTime)) {}

JsonOut JsonWrite(const ARFightStartData& value) {
  JsonOut out = JsonOut::object();
  out["StartHP"] = JsonWrite(value.StartHP);
  out["FightStartTime"] = protocol::FormatIsoDateTime(value.FightStartTime, value.FightStartUtcOffset);
  return out;
}

}  // namespace game
