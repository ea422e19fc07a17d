#include <nlohmann/json.hpp>
#include <optional>

#include "Scripts/Scriptables/BootSettings.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "Scripts/Scriptables/SpriteStorage.h"
#include "Scripts/Scriptables/StringStorage.h"
#include "helpers/EngineTest.h"

namespace {

using game::SpriteSize;

class DesignerAssetsTest : public EngineTest {};

TEST_F(DesignerAssetsTest, StringStorageAnswersOnlyIndicesInRange) {
  game::StringStorage storage;
  storage.name = "TimeoutTexts";
  storage.Strings = {"Loading takes too long"};
  EXPECT_EQ(storage.GetString(0), std::optional<std::string>("Loading takes too long"));
  for (int bad : {-1, 1}) {
    EXPECT_EQ(storage.GetString(bad), std::nullopt);
    EXPECT_TRUE(log.Contains("Trying to get string from string storage TimeoutTexts, but something went wrong!. Index: " +
                             std::to_string(bad)));
  }
}

TEST_F(DesignerAssetsTest, SpriteStorageTellsAMissingKeyFromAMissingSize) {
  game::SpriteStorage icons;
  icons.name = "Weapons";
  icons.AddRecord("weapon_heatgun", "heatgun_small", SpriteSize::Thumbnail, false);
  EXPECT_TRUE(icons.Contains("weapon_heatgun"));
  EXPECT_EQ(icons.GetSprite("weapon_heatgun", SpriteSize::Thumbnail), std::optional<std::string>("heatgun_small"));

  EXPECT_EQ(icons.GetSprite("weapon_none", SpriteSize::Thumbnail), std::nullopt);
  EXPECT_TRUE(log.Contains("[Sprite storage Weapons] Trying to get sprite with key weapon_none, but it does not exist!"));
  EXPECT_EQ(icons.GetSprite("weapon_heatgun", SpriteSize::Unique), std::nullopt);
  EXPECT_TRUE(log.Contains(
      "[Sprite storage Weapons] Trying to get sprite with key weapon_heatgun and size Unique, but it does not exist!"));
}

TEST_F(DesignerAssetsTest, AddingARecordTwiceSkipsUnlessOverriding) {
  game::SpriteStorage icons;
  icons.name = "Weapons";
  icons.AddRecord("w", "first", SpriteSize::Default, false);
  icons.AddRecord("w", "second", SpriteSize::Default, false);
  EXPECT_EQ(log.Count("[Sprite storage Weapons] Trying to add record with key w and size Default, but it is already "
                      "there! Skipping.."),
            1);
  EXPECT_EQ(icons.GetSprite("w", SpriteSize::Default), std::optional<std::string>("first"));
  EXPECT_EQ(icons.Sprites["w"].size(), 1u);

  icons.AddRecord("w", "third", SpriteSize::Default, true);
  EXPECT_EQ(icons.GetSprite("w", SpriteSize::Default), std::optional<std::string>("third"))
      << "overriding must replace the record that lookups find";
  EXPECT_EQ(icons.Sprites["w"].size(), 1u);
}

TEST_F(DesignerAssetsTest, TheShippedSettingsAssetsRead) {
  const auto settings = game::LoadDesignerAsset<game::OrbitsnareSettings>("Settings/OrbitsnareSettings");
  EXPECT_FALSE(settings.DevelopmentID.empty());
  EXPECT_FALSE(settings.ProductionID.empty());
  EXPECT_NE(settings.DevelopmentID, settings.ProductionID);
  const auto boot = game::LoadDesignerAsset<game::BootSettings>("Settings/PhoneBootSettings");
  EXPECT_EQ(boot.SceneToLoadAfterBoot(), game::SceneLoader::Scenes::Menu);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(DesignerAssetsTest, ABadAssetIsLoggedAndYieldsTheDefaults) {
  const auto json = nlohmann::json::parse(R"({"_sceneToLoadAfterBoot": 42})");
  EXPECT_FALSE(game::FromJson<game::BootSettings>(json, "Settings/Bad"));
  EXPECT_TRUE(log.ContainsPart("Settings/Bad"));
  const auto missing = game::LoadDesignerAsset<game::BootSettings>("Settings/DoesNotExist");
  EXPECT_EQ(missing.SceneToLoadAfterBoot(), game::SceneLoader::Scenes::Menu);
}

}  // namespace
