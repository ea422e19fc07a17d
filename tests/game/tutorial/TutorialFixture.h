#pragma once
// A signed-in player against the embedded service, and tutorial overlays made from a test's own
// steps: a narrator frame, a full-screen background, the tap-to-continue default action and custom
// actions that record what the player asks of them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Tutorial/TutorialActionClick.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/TutorialPlayer.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"
#include "game/tutorial/StubTutorial.h"
#include "input/Devices.h"
#include "input/Touch.h"
#include "ui/Text.h"
#include "ui/UiObject.h"

// A step that tells the test what happened to it and does what the test asks when it starts.
class RecordingAction : public game::TutorialAction {
 public:
  std::shared_ptr<std::vector<std::string>> calls;
  std::function<void(RecordingAction&)> onStart;

  void Init(game::TutorialPlayer& player) override {
    game::TutorialAction::Init(player);
    Record("Init");
  }
  void StartAction() override {
    Record("Start");
    if (onStart) onStart(*this);
  }
  void Exit() override { Record("Exit"); }
  void Finish() { OnActionFinishedInvoke(); }
  game::TutorialPlayer& Player() { return *_tutorialPlayer; }

  // The shared operations, for the cases that try them.
  template <class T>
  engine::Ref<T> Find() {
    return GetComponentReference<T>();
  }
  void NextTap(std::function<void()> handler) { StartCoroutine(BindNextTap(std::move(handler))); }
  void TimeOut(double seconds) { StartWaitTimeOut("the test's answer", seconds); }
  void StopTimeOut() { StopWaitTimeOut(); }

 private:
  void Record(const std::string& what) {
    if (calls) calls->push_back(what + " " + gameObject().name());
  }
};

// How a test's overlay is made: which steps (nullptr for the default click step) and what it says.
struct OverlayDesign {
  game::TutorialID id = game::TutorialID::StarterPack;
  std::vector<std::function<void(RecordingAction&)>> customSteps;  // one entry per step
  std::vector<bool> defaultStep;                                    // true: that step uses the default action
  std::vector<std::string> mainTexts{"A", "B", "C"};
  std::vector<std::string> optionalTexts{"O0"};
  int startingTextIndex = -1;
  bool darken = true;
};

class TutorialTest : public FunctionsTest {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    Answer(PlayFabManager::FUNC_ONTUTORIALFINISHED, [](server::CloudFunctionContext& ctx) {
      return nlohmann::json::array({ctx.Parameter()});
    });
    Mirror().Player.SetTutorialsPlayed({});
    tutorials = game::TutorialManager::Instance();
    game::ScreenManager::Instance();
    ends = tutorials->OnTutorialEnd.Subscribe([this](game::TutorialID id) { managerEnds.push_back(id); });
  }

  static engine::Template Overlay(const OverlayDesign& design, std::shared_ptr<std::vector<std::string>> calls) {
    return {"TestTutorial", [design, calls](engine::GameObject& root) {
              ui::EnsureRectTransform(root)->FillParent();
              auto player = root.AddComponent<game::TutorialPlayer>();
              player->TutorialID = design.id;
              player->DarkenBackground = design.darken;
              auto background = ui::CreateUiObject("Background", engine::RefTo(&root));
              background->GetComponent<ui::RectTransform>()->FillParent();
              player->BgImage = background->AddComponent<ui::Image>();
              auto frame = ui::CreateUiObject("NarratorFrame", engine::RefTo(&root));
              player->NarratorFrame = frame->AddComponent<game::UINarratorFrame>();
              player->NarratorFrame->Text = ui::CreateUiObject("Text", frame)->AddComponent<ui::Text>();
              player->NarratorFrame->TapToContinueText = ui::CreateUiObject("TapToContinue", frame)->AddComponent<ui::Text>();
              player->DefaultAction = ui::CreateUiObject("Click", engine::RefTo(&root))->AddComponent<game::TutorialActionClick>();
              for (std::size_t i = 0; i < design.customSteps.size(); ++i) {
                game::TutorialStep step;
                if (i < design.defaultStep.size() && design.defaultStep[i]) {
                  player->TutorialSteps.push_back(step);
                  continue;
                }
                auto action = ui::CreateUiObject("Step" + std::to_string(i + 1), engine::RefTo(&root))
                                  ->AddComponent<RecordingAction>();
                action->calls = calls;
                action->onStart = design.customSteps[i];
                step.ActionType = game::ChosenActionType::Custom;
                step.CustomAction = action;
                player->TutorialSteps.push_back(step);
              }
              player->MainTexts = {"TestTexts", "", design.mainTexts};
              player->OptionalTexts = {"TestOptionalTexts", "", design.optionalTexts};
              player->_startingTextIndex = design.startingTextIndex;
            }};
  }

  // Registers the overlay as the tutorial of its identifier and starts it (its first step runs at
  // the next frame's start).
  engine::Ref<game::TutorialPlayer> Play(const OverlayDesign& design) {
    tutorials->TutorialList.push_back({design.id, Overlay(design, calls)});
    tutorials->InstantiateTutorial(design.id, false);
    auto player = tutorials->CurrentTutorial();
    if (player) overlayEnds += player->OnTutorialEnd.Subscribe([this](game::TutorialID id) { overlayEndsHeard.push_back(id); });
    Frames(1);
    return player;
  }

  RecordingAction& Step(const engine::Ref<game::TutorialPlayer>& player, int number) {
    engine::Ref<RecordingAction> found;
    for (const auto& child : player->gameObject().children())
      if (child->name() == "Step" + std::to_string(number)) found = child->GetComponent<RecordingAction>();
    EXPECT_TRUE(found) << "no step " << number;
    return *found;
  }
  static std::string Shown(const engine::Ref<game::TutorialPlayer>& player) { return player->NarratorFrame->Text->text(); }

  // A finger's quick tap anywhere: down in one frame, up in the next.
  void Tap() {
    input::Devices::TouchDown(7, {540.0f, 300.0f});
    Frames(1);
    input::Devices::TouchUp(7);
    Frames(1);
  }

  std::vector<game::TutorialID> Recorded() { return Mirror().Player.TutorialsPlayed().value_or(std::vector<game::TutorialID>{}); }

  game::TutorialManager* tutorials = nullptr;
  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
  std::vector<game::TutorialID> managerEnds;
  std::vector<game::TutorialID> overlayEndsHeard;
  engine::Connection ends;
  engine::Connections overlayEnds;
};
