#pragma once
// The designer data of the test scene (content/UI/TestScene.json): the canvas, the backgrounds
// shown behind an open page, and each page's class, page type and controls.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/UI/TestScene/TestPageTypes.h"
#include "Scripts/UI/TestScene/ToolControlLayout.h"

namespace game {

struct TestPageLayout {
  std::string Page;  // the page's class: TestDirectionPage, TestFitnessData, ARMainData, ...
  std::string Name;
  TestPageTypes PageType = TestPageTypes::None;
  bool HasStatusText = true;
  float StatusDisplayDuration = 2.0f;
  std::string Color = "#101420F0";
  // The page's panel: its size and its centre's height above the screen's centre.
  float Width = 1000.0f;
  float Height = 1500.0f;
  float Y = 120.0f;
  std::vector<ToolControlLayout> Controls;
};

void Members(auto& visit, RecordOf<TestPageLayout> auto& r) {
  visit("Page", r.Page);
  visit("Name", r.Name);
  visit("PageType", r.PageType);
  visit("HasStatusText", r.HasStatusText);
  visit("StatusDisplayDuration", r.StatusDisplayDuration);
  visit("Color", r.Color);
  visit("Width", r.Width);
  visit("Height", r.Height);
  visit("Y", r.Y);
  visit("Controls", r.Controls);
}
ORBITSNARE_JSON_RECORD(TestPageLayout)

struct TestBackgroundLayout {
  std::string Name;
  std::string Color = "#000000A0";
};

void Members(auto& visit, RecordOf<TestBackgroundLayout> auto& r) {
  visit("Name", r.Name);
  visit("Color", r.Color);
}
ORBITSNARE_JSON_RECORD(TestBackgroundLayout)

struct TestSceneLayout {
  std::string CanvasName = "TestSceneCanvas";
  int SortingOrder = 50;  // above the scenes' canvases, below the screen manager's pop-ups
  std::vector<TestBackgroundLayout> Backgrounds;
  // The canvas's own buttons, keyed DebugScreenOpen, BackToPreviousPage and CloseCompletely; a
  // Group names a background, so that the button shows only while a page is open.
  std::vector<ToolControlLayout> CanvasControls;
  std::vector<TestPageLayout> Pages;
};

void Members(auto& visit, RecordOf<TestSceneLayout> auto& r) {
  visit("CanvasName", r.CanvasName);
  visit("SortingOrder", r.SortingOrder);
  visit("Backgrounds", r.Backgrounds);
  visit("CanvasControls", r.CanvasControls);
  visit("Pages", r.Pages);
}
ORBITSNARE_JSON_RECORD(TestSceneLayout)

}  // namespace game
