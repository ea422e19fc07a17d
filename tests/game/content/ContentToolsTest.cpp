// The developer tools' designer data: the bench's templates are ones the fight scene makes, and
// the layouts read whole into their records.
#include "Scripts/AR/Designed/DesignViewLayout.h"
#include "Scripts/AR/Designed/DesignViewScene.h"
#include "Scripts/Scriptables/PrefabDatabase.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/Scriptables/Items/WeaponItem.h"
#include "Scripts/Boot/TestScene.h"
#include "Scripts/UI/TestScene/TestSceneLayout.h"
#include "ShippedContent.h"

namespace {

class ContentToolsTest : public ShippedContent {
 protected:
  template <class Layout>
  static void ExpectReadWhole(const char* path) {
    const auto authored = engine::Assets::LoadJson(path);
    ASSERT_TRUE(authored) << path;
    const auto layout = game::FromJson<Layout>(*authored, path);
    ASSERT_TRUE(layout) << path;
    ExpectOnlyKnownMembers(*authored, game::JsonValue::parse(game::ToJson(*layout).dump()), path);
  }
};

TEST_F(ContentToolsTest, TheBenchOffersAliensOfTheTitleDataAndWeaponsOfTheCatalog) {
  const auto authored = engine::Assets::LoadJson(game::PREFAB_DATABASE);
  ASSERT_TRUE(authored);
  const auto database = game::FromJson<game::PrefabDatabase>(*authored, game::PREFAB_DATABASE);
  ASSERT_TRUE(database);
  ExpectOnlyKnownMembers(*authored, game::JsonValue::parse(game::ToJson(*database).dump()), "PrefabDatabase");
  EXPECT_FALSE(database->AlienPrefabs.empty());
  std::set<std::string> kinds;
  const game::JsonValue aliens = TitleDataFile("AlienData");
  for (const auto& kind : aliens["Aliens"]) kinds.insert(kind.value("FriendlyId", ""));
  for (const auto& alien : database->AlienPrefabs) EXPECT_TRUE(kinds.contains(alien)) << alien;
  auto& catalog = BuildCatalog();
  for (const auto& weapon : database->WeaponPrefabs) {
    const auto item = catalog.GetItemByFriendlyID(weapon);
    EXPECT_TRUE(std::dynamic_pointer_cast<const game::WeaponItem>(item) &&
                !std::dynamic_pointer_cast<const game::ThrowableItem>(item))
        << weapon << " is no gun the player can hold";
  }
}

TEST_F(ContentToolsTest, TheLayoutsReadWhole) {
  ExpectReadWhole<game::TestSceneLayout>(game::TEST_SCENE_LAYOUT);
  ExpectReadWhole<game::DesignViewLayout>(game::DESIGN_VIEW_LAYOUT);
}

}  // namespace
