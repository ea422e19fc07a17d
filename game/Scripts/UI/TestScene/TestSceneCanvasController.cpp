/*
 * Keeps a stack of page types and applies one of them at a time to the screen, with backgrounds
 * shown and game time stopped for any type but None. ChangePage does the applying; going back pops
 * the stack first and then calls it with isGoingBack set, so that the page returned to is not
 * pushed a second time. The testing mark follows the canvas being enabled and disabled.
 */
#include "Scripts/UI/TestScene/TestSceneCanvasController.h"

#include <string>

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"

namespace game {

namespace {
constexpr const char* kLog = "[Test Canvas Controller] ";

std::string PageName(TestPageTypes type) {
  const auto index = static_cast<std::size_t>(type);
  const auto& names = EnumInfo<TestPageTypes>::Names;
  return index < names.size() ? std::string(names[index]) : std::to_string(index);
}
}  // namespace

void TestSceneCanvasController::Awake() { _openPages.push_back(TestPageTypes::None); }

void TestSceneCanvasController::OnEnable() { MarkTesting(true); }

void TestSceneCanvasController::OnDisable() {
  MarkTesting(false);
  // Only a stop made by this canvas is undone; otherwise the time scale is left alone.
  if (_stoppedTime) SetTimeScale(true);
}

void TestSceneCanvasController::ChangePage(TestPageTypes pageType, bool isGoingBack) {
  const bool open = pageType != TestPageTypes::None;
  SetBackground(open);
  SetTimeScale(!open);
  for (const auto& page : _allPages) {
    if (!page) continue;
    if (page->PageType == pageType) {
      page->Open(true);
      // Pushed where its page is found, so a type without a page in _allPages never enters the
      // stack.
      if (!isGoingBack) _openPages.push_back(pageType);
    } else {
      page->Close();
    }
  }
}

void TestSceneCanvasController::BackToPreviousPage() {
  if (!_openPages.empty()) _openPages.pop_back();
  if (_openPages.empty()) {
    engine::Log::Info(std::string(kLog) + "no page left in the stack");
    ChangePage(TestPageTypes::None, true);
    return;
  }
  // From None, Direction, Map, one step back pops Map and reopens Direction; the next pops
  // Direction and applies None.
  const TestPageTypes previous = _openPages.back();
  engine::Log::Info(std::string(kLog) + "prevPageType " + PageName(previous));
  ChangePage(previous, true);
}

void TestSceneCanvasController::CloseCompletely() {
  const std::size_t held = _openPages.size();
  engine::Log::Info(std::string(kLog) + "pages to close -> " + std::to_string(held));
  // The count is taken before the first pop, as the stack shrinks during the loop, which stops
  // early once None is on top.
  for (std::size_t i = 0; i < held && !_openPages.empty() && _openPages.back() != TestPageTypes::None; ++i)
    BackToPreviousPage();
  // Whatever the stack held, the canvas ends closed with time running.
  ChangePage(TestPageTypes::None, true);
}

void TestSceneCanvasController::DebugScreenOpen() {
  if (!TestToolsAllowed("TestSceneCanvasController")) return;
  ChangePage(TestPageTypes::Direction, false);
}

void TestSceneCanvasController::SetBackground(bool active) {
  for (const auto& background : _backGroundObjects)
    if (background) background->SetActive(active);
}

void TestSceneCanvasController::SetTimeScale(bool active) {
  engine::Time::SetTimeScale(active ? 1.0 : 0.0);
  _stoppedTime = !active;
}

}  // namespace game
