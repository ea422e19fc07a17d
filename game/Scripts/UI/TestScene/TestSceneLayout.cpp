/*
 * Expands the JSON codec macro for the page, background and scene layout records.
 */
#include "Scripts/UI/TestScene/TestSceneLayout.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(TestPageLayout)
ORBITSNARE_JSON_RECORD_CODEC(TestBackgroundLayout)
ORBITSNARE_JSON_RECORD_CODEC(TestSceneLayout)

}  // namespace game
