// A run's replacement of one asset: seen instead of the file while its holder lives, the latest
// of two winning, and the file again once the holders are gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Json.h"

namespace {

class AssetOverrideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = engine::Assets::Root();
    folder = std::filesystem::temp_directory_path() / ("orbitsnare-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Settings");
    std::ofstream(folder / "Settings" / "Game.json") << R"({"CurrentEnvironment": 0})";
    engine::Assets::SetRoot(folder.string());
  }
  void TearDown() override {
    engine::Assets::SetRoot(previous);
    std::filesystem::remove_all(folder);
  }
  static int Environment(const std::string& path) { return engine::Assets::LoadJson(path)->at("CurrentEnvironment"); }

  std::string previous;
  std::filesystem::path folder;
};

TEST_F(AssetOverrideTest, ReplacesTheFileWhileItsHolderLives) {
  EXPECT_EQ(Environment("Settings/Game"), 0);
  {
    auto production = engine::Assets::Override("Settings/Game", {{"CurrentEnvironment", 1}});
    EXPECT_EQ(Environment("Settings/Game"), 1);
    {
      auto later = engine::Assets::Override("Settings/Game", {{"CurrentEnvironment", 2}});
      EXPECT_EQ(Environment("Settings/Game"), 2) << "the latest wins";
    }
    EXPECT_EQ(Environment("Settings/Game"), 1);
    engine::AssetOverride moved = std::move(production);
    EXPECT_EQ(Environment("Settings/Game"), 1) << "a moved holder still holds";
  }
  EXPECT_EQ(Environment("Settings/Game"), 0);
  EXPECT_FALSE(engine::Assets::Exists("Settings/Other"));
  auto made = engine::Assets::Override("Settings/Other", nlohmann::json::object());
  EXPECT_TRUE(engine::Assets::Exists("Settings/Other"));
}

}  // namespace
