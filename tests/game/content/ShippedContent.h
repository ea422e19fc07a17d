#pragma once
// The shipped content folder as the game meets it: the backend's seed handed over the way the
// backend hands it on, the title-data files, and checks that content says nothing the records
// would silently drop.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/CatalogItem.h"
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "engine/Json.h"
#include "helpers/EngineTest.h"

class ShippedContent : public EngineTest {
 protected:
  static inline const std::vector<std::string> TITLE_DATA_KEYS{
      "AlienXPList", "AlienData",        "DefaultInventorySizes", "LevellingData", "LevelRewardData",
      "HubData",     "Tasks",            "DamageTypesSetup",      "InvasionsSetup", "FitnessData"};

  void SetUp() override { BootEmpty(); }
  // The content must load without a single line logged.
  void TearDown() override {
    for (const auto& entry : log.Entries()) ADD_FAILURE() << "logged: " << entry.text;
  }

  // Backend/Catalog.json as authored.
  static std::vector<game::JsonValue> AuthoredCatalog() {
    const auto catalog = engine::Assets::LoadJson("Backend/Catalog");
    if (!catalog || !catalog->is_array()) {
      ADD_FAILURE() << "Backend/Catalog.json must hold a list";
      return {};
    }
    return {catalog->begin(), catalog->end()};
  }
  // An authored catalog item as the backend hands it to the client: the display properties are
  // the object whose JSON text "CustomData" holds, the texts are neutral ones.
  static game::JsonValue AsServed(const game::JsonValue& authored) {
    game::JsonValue served{{"Id", authored.value("ItemId", "")},
                           {"ContentType", authored.value("ItemClass", "")},
                           {"Tags", authored.value("Tags", game::JsonValue::array())},
                           {"AlternateIds", authored.value("AlternateIds", game::JsonValue::array())},
                           {"Title", {{"NEUTRAL", authored.value("DisplayName", "")}}},
                           {"Description", {{"NEUTRAL", authored.value("Description", "")}}},
                           {"DisplayProperties", game::JsonValue::object()}};
    if (authored.contains("CustomData")) {
      const auto properties = engine::ParseJson(authored.value("CustomData", ""));
      if (properties.value && properties.value->is_object()) served["DisplayProperties"] = *properties.value;
      else ADD_FAILURE() << authored.value("ItemId", "") << ": CustomData is no JSON text of an object";
    }
    return served;
  }
  static std::vector<game::CatalogItem> ServedCatalog() {
    std::vector<game::CatalogItem> items;
    for (const auto& authored : AuthoredCatalog())
      if (auto item = game::FromJson<game::CatalogItem>(AsServed(authored), "catalog item")) items.push_back(*item);
    return items;
  }
  // A login's catalog initialisation over the seed.
  static game::CatalogHandler& BuildCatalog() {
    auto& catalog = *game::LocalDataStorage::Instance()->ServerData->Catalog;
    catalog.InitializeCatalog(ServedCatalog());
    return catalog;
  }

  static game::JsonValue TitleDataFile(const std::string& key) {
    const auto value = engine::Assets::LoadJson("Backend/TitleData/" + key);
    if (!value) ADD_FAILURE() << "no title data " << key;
    return value.value_or(game::JsonValue());
  }
  // The title data as the backend serves it: key to JSON text.
  static std::map<std::string, std::string> TitleDataTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& key : TITLE_DATA_KEYS) texts[key] = TitleDataFile(key).dump();
    return texts;
  }

  // Every member the content writes is one the record reads: the record, written back, holds it
  // (matched without regard to case, as the reader matches).
  static void ExpectOnlyKnownMembers(const game::JsonValue& authored, const game::JsonValue& written,
                                     const std::string& where) {
    if (authored.is_object()) {
      ASSERT_TRUE(written.is_object()) << where;
      for (const auto& [name, value] : authored.items()) {
        const game::JsonValue* member = game::FindMember(written, name);
        if (!member) ADD_FAILURE() << where << "." << name << " is no member of the record";
        else ExpectOnlyKnownMembers(value, *member, where + "." + name);
      }
    } else if (authored.is_array()) {
      ASSERT_TRUE(written.is_array() && written.size() == authored.size()) << where;
      for (std::size_t i = 0; i < authored.size(); ++i)
        ExpectOnlyKnownMembers(authored[i], written[i], where + "[" + std::to_string(i) + "]");
    }
  }
  template <class Record>
  static std::optional<Record> ReadWhole(const std::string& key) {
    const game::JsonValue authored = TitleDataFile(key);
    auto record = game::FromJson<Record>(authored, "title data " + key);
    if (record) ExpectOnlyKnownMembers(authored, game::JsonValue::parse(game::ToJson(*record).dump()), key);
    return record;
  }

  static std::set<std::string> Keys(const game::JsonValue& object) {
    std::set<std::string> keys;
    for (const auto& [name, value] : object.items()) keys.insert(name);
    return keys;
  }
};
