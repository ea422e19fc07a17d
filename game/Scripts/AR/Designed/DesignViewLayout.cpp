/*
 * Provides the JSON codecs for the design view's three record types, nested ones first.
 */
#include "Scripts/AR/Designed/DesignViewLayout.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(DesignViewModel)
ORBITSNARE_JSON_RECORD_CODEC(DesignViewRange)
ORBITSNARE_JSON_RECORD_CODEC(DesignViewLayout)

}  // namespace game
