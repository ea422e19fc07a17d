// The JSON readers and writers of this folder's records, in one unit so that the JSON library is
// compiled once for all of them.
#include "Scripts/UI/TestScene/TestSceneLayout.h"
#include "Scripts/UI/TestScene/ToolControlLayout.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(TestPageLayout)
ORBITSNARE_JSON_RECORD_CODEC(TestBackgroundLayout)
ORBITSNARE_JSON_RECORD_CODEC(TestSceneLayout)
ORBITSNARE_JSON_RECORD_CODEC(ToolControlLayout)

}  // namespace game
