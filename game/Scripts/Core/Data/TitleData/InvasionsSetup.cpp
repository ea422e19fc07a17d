#include "Scripts/Core/Data/TitleData/InvasionsSetup.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "engine/Log.h"

namespace game {

int InvasionsSetup::GetStateDuration(HubState state) const {
  switch (state) {
    case HubState::UnderAttack: return AttackedHubDuration;
    case HubState::Invasion: return InvasionDuration;
    case HubState::Destroyed: return DestroyedHubDuration;
    default:
      engine::Log::Error("[InvasionsSetup title data] Trying to get duration for the state " + EnumName(state) +
                         " to hub list, but it cannot be found!");
      return -1;
  }
}

ORBITSNARE_JSON_RECORD_CODEC(InvasionsSetup)

}  // namespace game
