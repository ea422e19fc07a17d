#pragma once
// The test scene's canvas: a stack of pages with None at the bottom, the backgrounds shown behind
// any open page, and the game's time, which stands still while a page is open. While the canvas is
// up the game is marked as under test, so that fights hold their end reports back.
#include <vector>

#include "Scripts/UI/TestScene/TestPageTypes.h"
#include "Scripts/UI/TestScene/TestScreen.h"
#include "engine/All.h"

namespace game {

class TestSceneCanvasController : public engine::Component {
 public:
  // Designer-set.
  std::vector<engine::Ref<engine::GameObject>> _backGroundObjects;
  std::vector<engine::Ref<TestScreen>> _allPages;

  // Opens the page of that type and closes the others; pushed on the stack unless going back.
  void ChangePage(TestPageTypes pageType, bool isGoingBack);
  void BackToPreviousPage();
  void CloseCompletely();
  // The button that opens the canvas: the index page.
  void DebugScreenOpen();
  void SetBackground(bool active);
  // Game time at 1 when active, else 0.
  void SetTimeScale(bool active);

  // The navigation history, bottom first.
  const std::vector<TestPageTypes>& OpenPages() const { return _openPages; }

 protected:
  void Awake() override;
  void OnEnable() override;
  // Unloading the scene, or hiding the canvas, with a page open never leaves the game frozen.
  void OnDisable() override;

 private:
  std::vector<TestPageTypes> _openPages;
  bool _stoppedTime = false;
};

}  // namespace game
