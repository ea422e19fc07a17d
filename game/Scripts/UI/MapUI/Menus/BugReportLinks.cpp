/*
 * Expands the shared JSON codec macro for the BugReportLinks record.
 */
#include "Scripts/UI/MapUI/Menus/BugReportLinks.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(BugReportLinks)

}  // namespace game
