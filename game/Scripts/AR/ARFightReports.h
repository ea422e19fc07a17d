#pragma once
// The fight scene's three reports to the backend: the scene's start ("OnARSceneStart", whose answer
// names the alien to fight), the first spawn ("OnARFightStart", with the player's health then) and
// the end ("OnARSceneEnd", with the result and what the player used up). It keeps whether the
// scene's start was answered or failed; what the fight does then is its controller's.
#include <functional>

#include "Scripts/AR/ARFightResult.h"
#include "Scripts/AR/PlayerStateRecord.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/PartRef.h"
#include "backend/BackendError.h"
#include "engine/Component.h"

namespace game {

class ARFightReports {
 public:
  using Failure = std::function<void(const backend::BackendError&)>;

  // The owner's life bounds every answer's handling.
  explicit ARFightReports(engine::Component& owner) : _owner(owner) {}

  // Forgets the alien an earlier scene was given: this scene's answer names its own.
  void NotifyServerAboutSceneStart(std::function<void()> onAnswered, Failure onFailed);
  bool SceneStartAnswered() const { return _sceneStartAnswered; }
  bool SceneStartFailed() const { return _sceneStartFailed; }

  void NotifyServerAboutFightStart(float playerHealth, Failure onFailed);

  // Carries only the resources and items the record says were used; a combat tutorial's fight
  // names the alien the tutorial's one stands for. `onSettled` runs once it is answered or failed,
  // before a failure's onFailed.
  void NotifyServerAboutFightEnd(bool tutorialFight, ARFightResult::AlienFightResult result, AlienInstance alien,
                                 PlayerStateRecord record, std::function<void()> onSettled, Failure onFailed);

 private:
  PartRef<ARFightReports> Self() { return {_owner, *this}; }

  engine::Component& _owner;
  bool _sceneStartAnswered = false;
  bool _sceneStartFailed = false;
};

}  // namespace game
