#include "Scripts/Core/Data/ServerResults/BackendErrorJson.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace backend {

ORBITSNARE_JSON_RECORD_CODEC(BackendError)

}  // namespace backend
