/*
 * Expands the JSON codec macro for one tool control's layout record.
 */
#include "Scripts/UI/TestScene/ToolControlLayout.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(ToolControlLayout)

}  // namespace game
