// The widget list a scenario's author reads: one path per widget, even where siblings share a name,
// each with its text and why a finger cannot press it when one cannot.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "ui/UiDriver.h"
#include "ui/WidgetPaths.h"

namespace {

using ui::UiDriver;

class WidgetPathsTest : public UiTest {};

TEST_F(WidgetPathsTest, SiblingsOfOneNameGetTheirPlaceAndEachPathPressesItsOwnWidget) {
  auto canvas = MakeCanvas();
  auto grid = MakeRect("Grid", canvas, {0, 0, 1080, 1920});
  int pressed[2] = {0, 0};
  const engine::Connection first = MakeButton("Cell", grid, {0, 0, 200, 200}, "Poison gun")->onClick.Subscribe([&] { ++pressed[0]; });
  const engine::Connection second = MakeButton("Cell", grid, {300, 0, 200, 200}, "Web")->onClick.Subscribe([&] { ++pressed[1]; });
  MakeButton("Close", canvas, {800, 1700, 200, 200}, "Close");
  auto popup = MakeCanvas("Popup", 10);
  MakeImage("Blocker", popup, {0, 0, 250, 250});
  Frames(1);

  const auto widgets = ui::ActiveWidgetPaths();
  ASSERT_EQ(widgets.size(), 3u);
  EXPECT_EQ(widgets[0].path, "Canvas/Grid/Cell[1]");
  EXPECT_EQ(widgets[0].text, "Poison gun");
  EXPECT_EQ(widgets[0].unpressable, "\"Canvas/Grid/Cell\" is covered by \"Popup/Blocker\" at (100, 100)");
  EXPECT_EQ(widgets[1].path, "Canvas/Grid/Cell[2]");
  EXPECT_EQ(widgets[1].text, "Web");
  EXPECT_EQ(widgets[1].unpressable, "");
  EXPECT_EQ(widgets[2].path, "Canvas/Close") << "a name of its own needs no place";

  EXPECT_TRUE(UiDriver::Press(widgets[1].path));
  EXPECT_EQ(pressed[1], 1);
  EXPECT_EQ(pressed[0], 0);
  EXPECT_FALSE(UiDriver::Press("Canvas/Grid/Cell[3]"));
  EXPECT_EQ(UiDriver::ReadPlainText("Canvas/Grid/Cell").value(), "Poison gun") << "a bare name is the first";
}

}  // namespace
