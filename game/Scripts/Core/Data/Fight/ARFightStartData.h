#pragma once
// The report of a fight's first spawn ("OnARFightStart"): the player's health at that moment and
// the device's local time, written with its offset from UTC.
#include <chrono>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"

namespace game {

struct ARFightStartData {
  float StartHP = 0.0f;
  engine::UtcTime FightStartTime{};            // the instant
  std::chrono::minutes FightStartUtcOffset{};  // the device's offset at that instant

  ARFightStartData() = default;
  // Stamped with the device's clock now.
  explicit ARFightStartData(float startHP);
};

// {"StartHP": 87.5, "FightStartTime": "2027-03-01T14:05:09.25+02:00"}
JsonOut JsonWrite(const ARFightStartData& value);

}  // namespace game
