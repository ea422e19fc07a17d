/*
 * Runs the steps as a chain of callbacks: MoveToNextPart starts an action, the action's finish
 * event leads to OnCurrentActionFinished, and that starts the next step or ends the tutorial. The
 * step index and the main text index advance together, though an action may push the text index
 * further on its own. Finishing and Abandon are the two ways out; both set _ended, and whichever
 * comes first shuts out the other.
 */
#include "Scripts/Tutorial/TutorialPlayer.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Tutorial/TutorialAction.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "ui/RectTransform.h"

namespace game {

// ---- step engine ----

void TutorialPlayer::OnEnable() { SetBlackBackground(DarkenBackground, false); }

void TutorialPlayer::Start() {
  // MoveToNextPart increments before it reads, so the start value is one below the first text: -1
  // shows text 0, 2 shows text 3.
  _currentMainTextIndex = _startingTextIndex;
  if (TutorialSteps.empty()) {
    engine::Log::Error(gameObject().name() + " Tutorial steps are empty!");
    return;
  }
  MoveToNextPart();
}

void TutorialPlayer::MoveToNextPart() {
  ++_currentActionIndex;
  ++_currentMainTextIndex;
  const auto index = static_cast<std::size_t>(_currentActionIndex);
  if (index >= TutorialSteps.size()) return;
  const TutorialStep& step = TutorialSteps[index];
  _currentAction = step.ActionType == ChosenActionType::Custom ? step.CustomAction : DefaultAction;
  if (!_currentAction) {
    engine::Log::Error(gameObject().name() + " Tutorial step action is empty!");
    return;
  }
  TutorialAction& action = *_currentAction;
  // Subscribed before Init and StartAction, so that an action that finishes at once is still
  // heard.
  _currentActionFinished = action.OnActionFinished.Subscribe(this, &TutorialPlayer::OnCurrentActionFinished);
  action.Init(*this);
  // An action that gave up in Init must not be started, and one that gave up in StartAction gets
  // no narrator text.
  if (action.Abandoned()) return;
  action.StartAction();
  if (action.Abandoned()) return;
  // The index is read after StartAction, so a shift the action makes there with
  // IncreaseMainTextIndex already counts for this text.
  UpdateNarratorFrameText(TextAt(MainTexts, _currentMainTextIndex, _mainTextsOutOfRangeLogged));
}

void TutorialPlayer::OnCurrentActionFinished() {
  if (_ended) return;
  engine::Log::Debug("Current action finished called with _currentActionIndex: " + std::to_string(_currentActionIndex));
  // Exit comes before the next step starts: DefaultAction may serve several steps in a row, and a
  // late Exit would undo what its new StartAction has just set up.
  if (_currentAction) _currentAction->Exit();
  engine::Log::Debug("unbinding  OnCurrentActionFinished");
  _currentActionFinished.Disconnect();
  // With three steps, indices 0 and 1 move on and index 2 ends the tutorial.
  if (_currentActionIndex < static_cast<int>(TutorialSteps.size()) - 1) {
    MoveToNextPart();
    return;
  }
  EndTutorial();
}

void TutorialPlayer::EndTutorial() {
  // Set before anything is announced, so a finish or an Abandon that arrives from a listener below
  // returns at once.
  _ended = true;
  engine::Log::Info("[TutorialPlayer] The " + EnumName(TutorialID) + " tutorial is done");
  if (auto* storage = LocalDataStorage::Instance(); storage && storage->ServerData)
    if (auto played = storage->ServerData->Player.TutorialsPlayed()) {
      // The list with this tutorial added goes back through SetTutorialsPlayed; when there is no
      // list, the local record is skipped but the backend is still told.
      played->push_back(TutorialID);
      storage->ServerData->Player.SetTutorialsPlayed(std::move(*played));
    }
  if (auto* backend = PlayFabManager::Instance()) backend->NotifyTutorialFinished(TutorialID);
  // Raised before the destruction, while listeners can still reach the player and its overlay.
  OnTutorialEnd.Invoke(TutorialID);
  engine::Destroy(gameObject());
}

void TutorialPlayer::Abandon(const std::string& why) {
  if (_ended) return;
  _ended = true;
  const std::string action = _currentAction ? _currentAction->gameObject().name() : std::string("no action");
  // Steps are counted from 1 in the log: index 0 is reported as step 1.
  engine::Log::Error("[TutorialPlayer] Leaving the " + EnumName(TutorialID) + " tutorial unrecorded at step " +
                     std::to_string(_currentActionIndex + 1) + " (" + action + "): " + why);
  _currentActionFinished.Disconnect();
  auto* tutorials = TutorialManager::Exist() ? TutorialManager::Instance() : nullptr;
  // If the manager holds this player, the overlay goes through it so that its end subscription is
  // cut as well; an overlay it does not hold is destroyed directly.
  if (tutorials && tutorials->CurrentTutorial().Get() == this) tutorials->DestroyCurrentTutorial();
  else engine::Destroy(gameObject());
}

// ---- narrator texts ----

std::string TutorialPlayer::TextAt(const StringStorage& storage, int index, bool& loggedOutOfRange) {
  // The sign is tested before the cast, since -1 as a size_t would be a huge index.
  if (index >= 0 && index < static_cast<int>(storage.Strings.size())) return storage.Strings[static_cast<std::size_t>(index)];
  if (!loggedOutOfRange) {
    loggedOutOfRange = true;
    engine::Log::Error("[TutorialPlayer] " + gameObject().name() + " has no text " + std::to_string(index) + " in " +
                       storage.name + " (" + std::to_string(storage.Strings.size()) + " texts); showing none");
  }
  return {};
}

void TutorialPlayer::UpdateNarratorFrameText(const std::string& text) {
  // The sound plays for each update, even when the text is empty or there is no frame.
  if (auto* sounds = SoundManager::Instance()) sounds->PlayOneShotSFX(NARRATOR_SOUND);
  if (NarratorFrame) NarratorFrame->SetText(text);
}

void TutorialPlayer::MoveToNextNarratorText() {
  ++_currentMainTextIndex;
  UpdateNarratorFrameText(TextAt(MainTexts, _currentMainTextIndex, _mainTextsOutOfRangeLogged));
}

void TutorialPlayer::SetOptionalText(int index) {
  // The main text index is left alone, so the main texts resume where they stopped.
  UpdateNarratorFrameText(TextAt(OptionalTexts, index, _optionalTextsOutOfRangeLogged));
}

// Skips a main text silently: nothing is shown or played until the next update.
void TutorialPlayer::IncreaseMainTextIndex() { ++_currentMainTextIndex; }

// ---- overlay ----

void TutorialPlayer::SetNarratorFrameVisibility(bool visible) {
  if (NarratorFrame) NarratorFrame->gameObject().SetActive(visible);
}

void TutorialPlayer::SetNarratorFrameTapToContinueVisibility(bool visible) {
  if (NarratorFrame) NarratorFrame->SetTapToContinueVisibility(visible);
}

void TutorialPlayer::SetNarratorFramePosition(TutorialFramePosition position, std::optional<float> customOffset) {
  FramePosition = position;
  if (!NarratorFrame) return;
  auto rect = NarratorFrame->GetComponent<ui::RectTransform>();
  if (!rect) return;
  const float offset = customOffset.value_or(static_cast<float>(_screenEdgeOffset));
  // x is read before the anchors move and written back unchanged; only the height follows the
  // position.
  const float x = rect->anchoredPosition().x;
  const glm::vec2 anchor = position == TutorialFramePosition::Down ? glm::vec2(0.5f, 0.0f) : glm::vec2(0.5f, 1.0f);
  rect->SetAnchors(anchor, anchor);
  // The offset points inwards from the chosen edge: with 257, Down anchors to the bottom at y =
  // 257 and Up to the top at y = -257.
  rect->SetAnchoredPosition({x, position == TutorialFramePosition::Down ? offset : -offset});
}

void TutorialPlayer::SetBlackBackground(bool visible, bool ableToClickThrough) {
  if (!BgImage) return;
  // Hidden by alpha rather than by deactivating the object, so an invisible background can still
  // catch touches, as OnEnable asks for when DarkenBackground is off.
  BgImage->SetAlpha(visible ? 1.0f : 0.0f);
  BgImage->SetRaycastTarget(!ableToClickThrough);
}

void TutorialPlayer::MoveToTop() { gameObject().SetAsLastSibling(); }

}  // namespace game
