#pragma once
// Runs one fight from the fight scene's start to the return to the map: the spawn of the alien the
// backend chose where the scanning says the fight begins, the player's arming on the first spawn,
// the input turned into the player's actions, potions, the web gate, the four endings with their
// pages, the invasion record of the hub, and the way back to the map. Its reports to the backend
// (scene start, fight start, fight end) are sent by ARFightReports; what follows them is here.
//
// Sections: set-up and wiring · spawn · input · heal and web · endings · reports · invasion.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/AR/ARFightReports.h"
#include "Scripts/AR/ARFightResult.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARObjectAligner.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/EndPageType.h"
#include "Scripts/AR/GameStateTracker.h"
#include "Scripts/Core/Data/Hubs/MapHubUpdateResult.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "audio/FeedbackPlayer.h"
#include "backend/BackendError.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class ChargeableGun;

class ARFightController : public engine::Component {
 public:
  using EndPageType = game::EndPageType;

  static constexpr const char* ENDMESSAGE_PLAYER_DEATH_STATUS = "You Died!";
  static constexpr const char* ENDMESSAGE_PLAYER_DEATH_PUNISHMENT = "You lost 1 alien and all XP in this level";
  static constexpr const char* ENDMESSAGE_PLAYER_RUN_AWAY_STATUS = "You Ran Away!";
  static constexpr const char* ENDMESSAGE_PLAYER_RUN_AWAY_PUNISHMENT = "You dont leave with what your brought";
  static constexpr const char* ENDMESSAGE_ALIEN_KILLED_STATUS = "Alien killed!";
  static constexpr const char* ENDMESSAGE_ALIEN_KILLED_REWARD = "Received +{0} XP";
  static constexpr const char* ENDMESSAGE_ALIEN_CAUGHT_STATUS = "Alien Caught!";
  static constexpr const char* ENDMESSAGE_ALIEN_CAUGHT_REWARD = "Received +{0} XP and +{1} Alien";
  static constexpr const char* ENDPAGE_BUTTONTEXT = "Continue";
  // Added under the outcome when a testing device in development sends no end report.
  static constexpr const char* ENDMESSAGE_NO_REPORT = "Testing: no report was sent";
  static constexpr const char* TUTORIAL_ALIEN_FRIENLY_ID = "alien_tutorial_gotgaari";
  static constexpr const char* TUTORIAL_ALIEN_TO_REPLACE = "alien_cthulhu";
  static constexpr const char* ERROR_TEXT = "Something went wrong.";
  static constexpr int UNISSUED_ALIEN_INSTANCE_ID = -9999;  // the tutorial and debug aliens

  // Designer-set scene references; the first three are found in the scene when empty.
  engine::Ref<ARGameCanvasController> _uiController;
  engine::Ref<ARScanningController> _arScanningController;
  engine::Ref<GameStateTracker> _gameStateTracker;
  engine::Ref<ARObjectAligner> _objectAligner;
  // Alien templates by name; a template's name is its alien's friendly ID.
  std::string _tutorialAlien;
  std::vector<std::string> _allSpawnableAliens;
  std::shared_ptr<audio::FeedbackPlayer> _alienSpawnFeedback;
  std::shared_ptr<audio::FeedbackPlayer> _alienHitFeedback;
  bool DebugSpecificAlien = false;
  std::string AlienPrefab;
  bool DebugSpecificWeapon = false;

  const engine::Ref<game::Alien>& Alien() const { return _alien; }
  void Alien(engine::Ref<game::Alien> value) { _alien = std::move(value); }
  const engine::Ref<PlayerEntity>& Player() const { return _player; }
  void Player(engine::Ref<PlayerEntity> value) { _player = std::move(value); }
  bool FightHasEnded() const { return _fightHasEnded; }
  bool FightHasStarted() const { return _fightHasStarted; }
  bool IsTutorialFight() const { return _tutorialFight; }
  // Whether the scene-start report was answered, so that the backend's alien is known.
  bool SceneStartAnswered() const { return _reports.SceneStartAnswered(); }

  engine::Event<game::Alien&> OnAlienSpawned;
  engine::Event<PlayerEntity&> OnPlayerSpawned;
  engine::Event<const std::string&, int> OnHeal;  // potion, potions left
  // isDead, page, status text, outcome text, button text, button action
  engine::Event<bool, EndPageType, const std::string&, const std::string&, const std::string&,
                const std::function<void()>&>
      OnFightEnd;

  void SpawnAlien(glm::vec3 spawnPoint);
  void HealPlayer(const std::string& potionFriendlyId);
  void PlayerRunAway();
  void SwingWeapon();
  void ShootGun();
  void ShootChargable(bool triggerValue);
  void SwapFirstGun();
  void SwapSecondGun();
  // The throwable of that friendly ID into the thrower, whose slot becomes the active one.
  void SwapToThrowable(const std::string& throwableFriendlyId);
  void ThrowableCancelHold();
  void ActiveShield();
  void DeactivateShild();
  // The end report of a catch, once (the combat tutorial sends it after its reward).
  void NotifyServerAboutTutorialFightEnd();
  void LoadBackToMap();

  void OnSwipe(PlayerInputManager::SwipeDirectionType direction);
  void OnSingleTap(const input::Finger& finger);
  void OnHold(bool isHolding);
  void OnHubStateUpdates(const std::vector<MapHubUpdateResult>& updates);
  void OnInvasionTimerEnd(const std::string& hubId);
  void HandleInvasionStateChange(const MapHubUpdateResult& update);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  struct AlienChoice {
    std::string templateName;
    std::optional<AlienInstance> instance;
  };
  bool UsesTutorialAlien() const;
  std::optional<AlienChoice> ChooseAlien(bool tutorial);
  bool InstantiateAlien(const AlienChoice& choice, const glm::vec3& spawnPoint);
  void GivePlayerWeapons();
  void StartFight();
  void DropAlienListeners();
  void EndWithError(const std::string& logLine);

  bool ShouldIgnoreInput();
  void DisableChargeableGuns();
  void Close();
  int XPFor(ARFightResult::AlienFightResult result, const std::string& alienFriendlyId) const;
  bool TestingGate();
  void RaiseFightEnd(bool isDead, EndPageType page, const std::string& status, std::string outcome);
  void InvasionStep();

  void PlayerDeath();
  void AlienDeath();
  void AlienCaught();
  void Weakened();
  void OnAlienDamageTaken(float percentValue, float absoluteValue);
  void OnThrowableAmmoEmpty();
  void OnThrown();
  void HandleThrowItem(bool isHolding);
  void PlayerHasChargeableCheck(const engine::Ref<BaseWeapon>& gun, bool flag);
  void DisplayAlienCombatDamage(float amount);
  engine::Routine WebGate();
  engine::Routine InvasionTimerCheck(std::string hubId);
  void ReportCatchOnce();
  engine::Routine ReportCatchTheTutorialLeaves();

  void NotifyServerAboutSceneStart();
  void NotifyServerAboutFightStart();
  // With the tracker's record as it is now.
  void NotifyServerAboutFightEnd(ARFightResult::AlienFightResult result, AlienInstance alien);
  void OnSceneStartAnswered();
  void OnSceneStartFailed(const backend::BackendError& error);
  void ShowErrorPopup(const backend::BackendError& error);

  engine::Ref<game::Alien> _alien;
  engine::Ref<PlayerEntity> _player;
  engine::Ref<BaseWeapon> _listenedThrower;
  engine::Ref<ChargeableGun> _previousChargeableGun;
  bool _fightHasEnded = false;
  bool _fightHasStarted = false;
  bool _playerCanThrowWeb = false;
  // The fight is against the combat tutorial's alien: its end is a tutorial fight's, whether or not
  // the tutorial still plays (one that stopped early leaves an ordinary fight against that alien).
  bool _tutorialFight = false;
  bool _catchReported = false;
  std::optional<glm::vec3> _pendingSpawn;  // a spawn asked for before the backend named the alien
  ARFightReports _reports{*this};
};

}  // namespace game
