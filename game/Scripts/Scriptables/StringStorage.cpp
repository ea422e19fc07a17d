#include "Scripts/Scriptables/StringStorage.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "engine/Log.h"

namespace game {

std::optional<std::string> StringStorage::GetString(int index) const {
  if (index >= 0 && index < static_cast<int>(Strings.size())) return Strings[static_cast<std::size_t>(index)];
  engine::Log::Error("Trying to get string from string storage " + name + ", but something went wrong!. Index: " +
                     std::to_string(index));
  return std::nullopt;
}

ORBITSNARE_JSON_RECORD_CODEC(StringStorage)

}  // namespace game
