#include "Scripts/Core/Data/Local/RecordedHub.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <stdexcept>

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(RecordedHub)

void to_json(nlohmann::json& json, const RecordedHub& value) { json = nlohmann::json::parse(JsonWrite(value).dump()); }

void from_json(const nlohmann::json& json, RecordedHub& value) {
  JsonReadError error;
  RecordedHub read;
  if (!JsonRead(json, read, error)) throw std::invalid_argument(error.Text());
  value = std::move(read);
}

}  // namespace game
