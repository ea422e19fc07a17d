#pragma once
// A map spaceship's effects and sounds: the range highlight (held back while the ship lands), the
// idle hum, and the landing and leaving effects with their sounds. Sounds stay silent while the
// loading scene is loaded; the idle hum waits for it to go instead.
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class SpaceshipFeedBackController : public engine::Component {
 public:
  static constexpr float SPAWN_ANIM_LENGTH = 5.0f;

  // Designer-set.
  FeedbackRef _playHighlightFeedBack;
  FeedbackRef _playSpawnFeedback;
  FeedbackRef _playDespawnFeedback;
  FeedbackRef _idleSound;
  FeedbackRef _spawnSound;
  FeedbackRef _despawnSound;

  bool IsSpawning = false;  // set by the spaceship while it lands

  // Resumed in later frames; a newer call replaces one still waiting, so the last range news wins.
  void SetHighlightFeedback(bool play);
  void PlayIdleSound(bool play);
  void PlaySpawnSound();
  void PlayDespawnSound();
  void PlaySpawnFeedback() { PlayFeedback(_playSpawnFeedback); }
  void PlayDespawnFeedback() { PlayFeedback(_playDespawnFeedback); }
  // The highlight, spawn and despawn effects; the sounds go on.
  void StopAllFeedbacks();

 private:
  engine::Routine Highlight(bool play);
  engine::Routine IdleSoundAfterLoading();

  engine::RoutineHandle _highlightRoutine;
  engine::RoutineHandle _idleSoundRoutine;
};

}  // namespace game
