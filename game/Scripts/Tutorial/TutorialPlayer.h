#pragma once
// A tutorial: the overlay made from a designer's template, which runs its steps in order. Each step's
// action drives the screen until it reports done; after the last one the tutorial is recorded as
// played (the device's copy and the backend), announced, and the overlay destroyed. The overlay's
// operations (narrator frame, background, bringing it to the front) serve every action.
//
//   Sections: designer fields · step engine · narrator texts · overlay · leaving unrecorded
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Scriptables/StringStorage.h"
#include "Scripts/Tutorial/TutorialFramePosition.h"
#include "Scripts/Tutorial/TutorialStep.h"
#include "Scripts/UI/Narrative/UINarratorFrame.h"
#include "engine/All.h"
#include "ui/Image.h"

namespace game {

class TutorialPlayer : public engine::Component {
 public:
  static constexpr const char* NARRATOR_SOUND = "sfx_nextnarratortext";

  // ---- designer fields ----
  game::TutorialID TutorialID = game::TutorialID::StarterPack;
  bool DarkenBackground = false;
  engine::Ref<UINarratorFrame> NarratorFrame;
  engine::Ref<ui::Image> BgImage;
  TutorialFramePosition FramePosition = TutorialFramePosition::Down;
  int _screenEdgeOffset = 257;
  engine::Ref<TutorialAction> DefaultAction;
  std::vector<TutorialStep> TutorialSteps;
  StringStorage MainTexts;
  StringStorage OptionalTexts;
  int _startingTextIndex = -1;

  // Raised once, after the last step.
  engine::Event<game::TutorialID> OnTutorialEnd;

  // ---- step engine ----
  void MoveToNextPart();
  void OnCurrentActionFinished();
  int CurrentActionIndex() const { return _currentActionIndex; }
  int CurrentMainTextIndex() const { return _currentMainTextIndex; }

  // ---- narrator texts ----
  void UpdateNarratorFrameText(const std::string& text);
  void MoveToNextNarratorText();
  void SetOptionalText(int index);
  void IncreaseMainTextIndex();

  // ---- overlay ----
  void SetNarratorFrameVisibility(bool visible);
  void SetNarratorFrameTapToContinueVisibility(bool visible);
  void SetNarratorFramePosition(TutorialFramePosition position, std::optional<float> customOffset = std::nullopt);
  // The background shows (alpha 1) or not (alpha 0); it catches every touch unless ableToClickThrough.
  void SetBlackBackground(bool visible, bool ableToClickThrough);
  // Drawn above every screen opened after the overlay.
  void MoveToTop();

  // ---- leaving unrecorded ----
  // For a step that cannot go on (a scene object missing, a wait that timed out): logs why, naming
  // the tutorial and its step, and destroys the overlay without recording the tutorial.
  void Abandon(const std::string& why);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  // The text at index, or an empty one when the list has none there (logged once per list).
  std::string TextAt(const StringStorage& storage, int index, bool& loggedOutOfRange);
  void EndTutorial();

  int _currentActionIndex = -1;
  int _currentMainTextIndex = -1;
  engine::Ref<TutorialAction> _currentAction;
  engine::Connection _currentActionFinished;
  bool _ended = false;
  bool _mainTextsOutOfRangeLogged = false;
  bool _optionalTextsOutOfRangeLogged = false;
};

}  // namespace game
