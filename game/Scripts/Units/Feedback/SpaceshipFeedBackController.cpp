/*
 * Times a ship's highlight and idle hum with coroutines, and plays its other sounds at once or not
 * at all. Each of the two coroutines has its own handle, and a new request stops the one still
 * waiting before it acts. Without that, an outdated request could take effect after a newer one.
 */
#include "Scripts/Units/Feedback/SpaceshipFeedBackController.h"

#include "Scripts/Core/Scenes/SceneLoader.h"

namespace game {

namespace {

bool LoadingSceneIsLoaded() { return SceneLoader::IsSceneLoaded(SceneLoader::Scenes::Loading); }

}  // namespace

void SpaceshipFeedBackController::SetHighlightFeedback(bool play) {
  if (_highlightRoutine.IsRunning()) StopCoroutine(_highlightRoutine);
  // A hidden ship (the map during a fight) shows nothing: it only lets a highlight go.
  if (!isActiveAndEnabled()) {
    if (!play) StopFeedback(_playHighlightFeedBack);
    return;
  }
  _highlightRoutine = StartCoroutine(Highlight(play));
}

engine::Routine SpaceshipFeedBackController::Highlight(bool play) {
  // The landing flag is read once, and the full five seconds count from this call.
  if (IsSpawning) co_await engine::WaitForSeconds{SPAWN_ANIM_LENGTH};
  if (play)
    PlayFeedback(_playHighlightFeedBack);
  else
    StopFeedback(_playHighlightFeedBack);
}

void SpaceshipFeedBackController::PlayIdleSound(bool play) {
  // Cancelled for a stop request too, or a waiting hum would start after it.
  if (_idleSoundRoutine.IsRunning()) StopCoroutine(_idleSoundRoutine);
  if (!play) {
    StopFeedback(_idleSound);
    return;
  }
  if (isActiveAndEnabled()) _idleSoundRoutine = StartCoroutine(IdleSoundAfterLoading());  // a hidden ship stays silent
}

engine::Routine SpaceshipFeedBackController::IdleSoundAfterLoading() {
  co_await engine::WaitUntil{[] { return !LoadingSceneIsLoaded(); }};
  PlayFeedback(_idleSound);
}

void SpaceshipFeedBackController::PlaySpawnSound() {
  if (!LoadingSceneIsLoaded()) PlayFeedback(_spawnSound);
}

void SpaceshipFeedBackController::PlayDespawnSound() {
  if (!LoadingSceneIsLoaded()) PlayFeedback(_despawnSound);
}

void SpaceshipFeedBackController::StopAllFeedbacks() {
  // A highlight still waiting must be cancelled first, or it would start after this call.
  if (_highlightRoutine.IsRunning()) StopCoroutine(_highlightRoutine);
  StopFeedback(_playHighlightFeedBack);
  StopFeedback(_playSpawnFeedback);
  StopFeedback(_playDespawnFeedback);
}

}  // namespace game
