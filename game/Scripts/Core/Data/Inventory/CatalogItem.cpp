#include "Scripts/Core/Data/Inventory/CatalogItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

bool JsonRead(const JsonValue& json, TextsByLanguageMember<LocalizedTexts>& field, JsonReadError& error) {
  if (json.is_null()) return true;
  std::map<std::string, std::string> texts;
  if (!JsonRead(json, texts, error)) return false;
  field.Texts.assign(texts.begin(), texts.end());
  return true;
}

JsonOut JsonWrite(const TextsByLanguageMember<const LocalizedTexts>& field) {
  JsonOut out = JsonOut::object();
  for (const auto& [key, text] : field.Texts) out[key] = text;
  return out;
}

bool JsonRead(const JsonValue& json, RawObjectMember<protocol::RawJson>& field, JsonReadError& error) {
  if (!json.is_object() && !json.is_null()) return error.Fail("must be an object");
  field.Object = json;
  return true;
}

JsonOut JsonWrite(const RawObjectMember<const protocol::RawJson>& field) { return JsonOut(field.Object.Value()); }

ORBITSNARE_JSON_RECORD_CODEC(CatalogItem)

}  // namespace game
