/*
 * Turns the designers' layout of the test scene into live UI objects. BuildTestScene makes the
 * canvas and its controller, then the open button, the backgrounds, the remaining buttons and
 * finally the pages. MakePage builds each page by looking its class name up in PageClasses, adding
 * that component to a new panel and handing it the layout's controls. The controller receives
 * backgrounds and pages in layout order, and both start inactive.
 */
#include "Scripts/Boot/TestScene.h"

#include <functional>
#include <map>

#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/AR/TestScene/ARAlienStatsData.h"
#include "Scripts/AR/TestScene/ARMainData.h"
#include "Scripts/AR/TestScene/ARMovementChanger.h"
#include "Scripts/AR/TestScene/ARPlayerStatsData.h"
#include "Scripts/UI/TestScene/TestDirectionPage.h"
#include "Scripts/UI/TestScene/TestFitnessData.h"
#include "Scripts/UI/TestScene/TestLevellingData.h"
#include "Scripts/UI/TestScene/TestMapBehaviourData.h"
#include "Scripts/UI/TestScene/ToolControls.h"
#include "Scripts/UI/TestScene/TestSceneCanvasController.h"
#include "Scripts/UI/TestScene/TestSceneLayout.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using PageMaker = std::function<engine::Ref<TestScreen>(engine::GameObject&)>;

// The declared return type turns a reference to the concrete page into one to TestScreen, so
// makers of different classes fit in one map.
template <class Page>
PageMaker Make() {
  return [](engine::GameObject& object) -> engine::Ref<TestScreen> { return object.AddComponent<Page>(); };
}

// A layout can name only the classes listed here. The map is built on the first call and shared by
// later ones.
const std::map<std::string, PageMaker>& PageClasses() {
  static const std::map<std::string, PageMaker> classes = {
      {"TestDirectionPage", Make<TestDirectionPage>()}, {"TestFitnessData", Make<TestFitnessData>()},
      {"TestLevellingData", Make<TestLevellingData>()}, {"TestMapBehaviourData", Make<TestMapBehaviourData>()},
      {"ARMainData", Make<ARMainData>()},               {"ARPlayerStatsData", Make<ARPlayerStatsData>()},
      {"ARAlienStatsData", Make<ARAlienStatsData>()},   {"ARMovementChanger", Make<ARMovementChanger>()},
  };
  return classes;
}

ui::Color ColorOf(const std::string& text, const std::string& owner) {
  if (const auto color = ui::Color::FromHex(text)) return *color;
  engine::Log::Warning("[TestScene] " + owner + ": \"" + text + "\" is no colour; white is used");
  return ui::Color::White();
}

// An unknown class returns an empty reference before any object is made, so nothing half built
// stays on the canvas.
engine::Ref<TestScreen> MakePage(engine::GameObject& canvas, const TestPageLayout& layout) {
  const auto maker = PageClasses().find(layout.Page);
  if (maker == PageClasses().end()) {
    engine::Log::Error("[TestScene] No test page class \"" + layout.Page + "\"");
    return {};
  }
  // A blank name falls back to the class: an empty Name with Page "ARMainData" gives an object
  // called "ARMainData".
  auto object = uibuild::AddPanel(canvas, layout.Name.empty() ? layout.Page : layout.Name,
                                  {layout.Width, layout.Height}, ColorOf(layout.Color, layout.Page));
  object->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0.0f, layout.Y});
  object->GetComponent<ui::Image>()->SetRaycastTarget(true);
  // The page wakes on its first opening, with its designer values and controls in place.
  object->SetActive(false);
  auto page = maker->second(*object);
  page->PageType = layout.PageType;
  page->_hasStatusText = layout.HasStatusText;
  page->_statusDisplayDuration = layout.StatusDisplayDuration;
  ToolControls controls(*object, layout.Controls, layout.Page);
  if (layout.HasStatusText) {
    // The reference may be empty even when the layout asks for a status text, hence the check
    // before hiding it.
    page->_statusText = controls.Text("_statusText");
    if (page->_statusText) page->_statusText->gameObject().SetActive(false);
  }
  // The page asks for its controls here, so ReportUnused has to come later or it would judge them
  // too early.
  page->BuildControls(controls);
  controls.MakeCaptions();
  controls.ReportUnused();
  return page;
}

}  // namespace

void BuildTestScene(engine::Scene&) {
  const auto layout = LoadDesignerAsset<TestSceneLayout>(TEST_SCENE_LAYOUT);
  auto root = ui::CreateUiObject(layout.CanvasName);
  root->AddComponent<ui::Canvas>()->SetSortingOrder(layout.SortingOrder);
  auto controller = root->AddComponent<TestSceneCanvasController>();

  // The canvas's own buttons: the open button on the canvas, the others in the background they name,
  // so that they show only while a page is open.
  ToolControls controls(*root, layout.CanvasControls, "TestSceneCanvasController");
  controls.Button("DebugScreenOpen", controller.Get(), &TestSceneCanvasController::DebugScreenOpen);
  // Made after the open button, so that a background covers it while a page is open.
  for (const auto& background : layout.Backgrounds) {
    auto object = ui::CreateUiObject(background.Name, root);
    uibuild::MakeBlockingBackdrop(*object, ColorOf(background.Color, background.Name));
    object->SetActive(false);
    controller->_backGroundObjects.push_back(object);
    // Registered before the two buttons below are requested, because they belong inside a
    // background.
    controls.AddGroup(object);
  }
  controls.Button("BackToPreviousPage", controller.Get(), &TestSceneCanvasController::BackToPreviousPage);
  controls.Button("CloseCompletely", controller.Get(), &TestSceneCanvasController::CloseCompletely);
  controls.ReportUnused();

  // Pages come last, so they lie above the backgrounds. An entry whose class is unknown is skipped
  // and the rest are still built.
  for (const auto& pageLayout : layout.Pages)
    if (auto page = MakePage(*root, pageLayout)) controller->_allPages.push_back(page);
}

}  // namespace game
