#pragma once
// The backend client's error record as a cloud function lists it inside an answer. Its members are
// matched without regard to case, as every record's are. The reader and writer sit in the record's
// own namespace, where the codec's list and optional templates find them.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "backend/BackendError.h"

namespace game {
using BackendError = backend::BackendError;
}  // namespace game

namespace backend {

void Members(auto& visit, game::RecordOf<BackendError> auto& r) {
  visit("HttpCode", r.HttpCode);
  visit("Error", r.Error);
  visit("ErrorMessage", r.ErrorMessage);
}
ORBITSNARE_JSON_RECORD(BackendError)

}  // namespace backend
