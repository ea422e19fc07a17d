#pragma once
// An item of the backend's catalog as the game reads it: IDs, content type, texts, tags and the
// display properties (one JSON object of stats that the item definitions read).
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/CatalogAlternateId.h"
#include "Scripts/Core/Data/Inventory/LocalizedString.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/RawJson.h"

namespace game {

struct CatalogItem {
  std::string Id;  // the catalog ID
  std::string ContentType;
  std::optional<std::vector<CatalogAlternateId>> AlternateIds;
  // Read from a JSON object, so in the order of its keys, not of the text.
  LocalizedTexts Title;
  LocalizedTexts Description;
  std::optional<std::vector<std::string>> Tags;
  protocol::RawJson DisplayProperties;  // an object, or null when the item has none
};

// Texts by language, as a JSON object of texts (a null leaves them as they are).
template <class T>
struct TextsByLanguageMember {
  T& Texts;
};
template <class T>
TextsByLanguageMember<T> TextsByLanguage(T& texts) {
  return {texts};
}
bool JsonRead(const JsonValue& json, TextsByLanguageMember<LocalizedTexts>& field, JsonReadError& error);
JsonOut JsonWrite(const TextsByLanguageMember<const LocalizedTexts>& field);

// A JSON object kept as it is, for whoever reads it later; null when there is none.
template <class T>
struct RawObjectMember {
  T& Object;
};
template <class T>
RawObjectMember<T> RawObject(T& object) {
  return {object};
}
bool JsonRead(const JsonValue& json, RawObjectMember<protocol::RawJson>& field, JsonReadError& error);
JsonOut JsonWrite(const RawObjectMember<const protocol::RawJson>& field);

void Members(auto& visit, RecordOf<CatalogItem> auto& r) {
  visit("Id", r.Id);
  visit("ContentType", r.ContentType);
  visit("AlternateIds", r.AlternateIds);
  visit("Title", TextsByLanguage(r.Title));
  visit("Description", TextsByLanguage(r.Description));
  visit("Tags", r.Tags);
  visit("DisplayProperties", RawObject(r.DisplayProperties));
}
ORBITSNARE_JSON_RECORD(CatalogItem)

}  // namespace game
