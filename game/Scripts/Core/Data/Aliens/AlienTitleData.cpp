/*
 * Looks alien kinds up by friendly ID and supplies the list's JSON codec.
 */
#include "Scripts/Core/Data/Aliens/AlienTitleData.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

// The result points into Aliens, so changing that list can invalidate it.
const AlienProperties* AlienTitleData::GetProperties(std::string_view friendlyId) const {
  if (!Aliens) return nullptr;
  for (const auto& alien : *Aliens)
    if (alien.FriendlyId == friendlyId) return &alien;
  return nullptr;
}

ORBITSNARE_JSON_RECORD_CODEC(AlienTitleData)

}  // namespace game
