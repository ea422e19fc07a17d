/*
 * Runs one AR fight from the scene's start to the way back to the map. The backend's answer to the
 * scene start brings the alien to fight, a spawn point turns it into a running fight, and input
 * events then drive the player's weapons. A death, a catch or a run-away closes the fight, raises
 * the end page and sends a report, whose answer enables the button back. _fightHasStarted and
 * _fightHasEnded gate these steps. Backend callbacks hold a reference to the controller and test
 * it first, as it may be gone when they arrive.
 */
#include "Scripts/AR/ARFightController.h"

#include <cmath>
#include <string>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Core/TypeName.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Misc/Helper.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "engine/Camera.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Template.h"

namespace game {

namespace {

constexpr const char* kLog = "[ARFightController] - ";
constexpr float kErrorPopupSeconds = 10.0f;
constexpr const char* kWebFriendlyId = "weapon_web_normal";

// Null while there is no storage or no server data, so callers test the result and fall back to a
// default. The pointer is borrowed from the storage.
ServerData* Mirror() {
  auto* storage = LocalDataStorage::Instance();
  return storage && storage->ServerData ? storage->ServerData.Get() : nullptr;
}

// Compares the object's dynamic type by name, so a class derived from the named one does not
// match, as it would with dynamic_cast. An empty reference matches nothing, which lets callers
// cast right after a true answer.
bool IsExactly(const engine::Ref<BaseWeapon>& weapon, const char* className) {
  if (!weapon) return false;
  const BaseWeapon& held = *weapon;
  return PlainTypeName(typeid(held)) == className;
}

bool CombatTutorialPlaying() {
  const Tutorials* tutorials = Tutorials::Live();
  return tutorials && tutorials->IsTutorialPlaying(TutorialID::Combat);
}

// Replaces the first occurrence only, and returns the text unchanged when the key is not in it.
// "+{0} XP" with "{0}" and "50" gives "+50 XP".
std::string Replace(std::string text, const std::string& key, const std::string& value) {
  const auto at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

// An alien record the backend did not hand out: every scaling value 1.
AlienInstance UnissuedAlien(const std::string& friendlyId) {
  return AlienInstance(friendlyId, ARFightController::UNISSUED_ALIEN_INSTANCE_ID, AlienScalingSlice{});
}

}  // namespace

// ---- set-up and wiring ----

void ARFightController::Awake() {
  // References that are already set are kept; only empty ones are looked up in the scene.
  if (!_uiController) _uiController = engine::FindObjectOfType<ARGameCanvasController>();
  if (!_arScanningController) _arScanningController = engine::FindObjectOfType<ARScanningController>();
  if (!_gameStateTracker) _gameStateTracker = engine::FindObjectOfType<GameStateTracker>();
  // The player's unit sits on the fight's camera; the hidden map keeps a camera of its own.
  _player = engine::FindObjectOfType<PlayerEntity>();
}

void ARFightController::OnEnable() {
  // Subscriptions handed to ListenWhileEnabled need no line in OnDisable. Listeners added with Add
  // do, so a new Add anywhere in this class needs its Remove there.
  if (PlayerInputManager::Exist()) {
    auto* input = PlayerInputManager::Instance();
    ListenWhileEnabled(input->OnSwipe.Subscribe(this, &ARFightController::OnSwipe));
    ListenWhileEnabled(input->OnSingleTap.Subscribe(this, &ARFightController::OnSingleTap));
    ListenWhileEnabled(input->OnHold.Subscribe(this, &ARFightController::OnHold));
  }
  if (_arScanningController)
    ListenWhileEnabled(_arScanningController->OnStartFight.Subscribe(this, &ARFightController::SpawnAlien));
  // Hub events matter only when the fight was entered with an invasion on record.
  if (RuntimeSharedVariables::LastInvasionInfo()) {
    ListenWhileEnabled(MapEvents::OnHubServerUpdated().Subscribe(this, &ARFightController::OnHubStateUpdates));
    MapEvents::OnHubTimerEnded().Add(this, &ARFightController::OnInvasionTimerEnd);
  }
}

void ARFightController::OnDisable() {
  // Removed whether or not it was added: OnEnable adds it only during an invasion, and a won
  // invasion has already taken it off.
  MapEvents::OnHubTimerEnded().Remove(this, &ARFightController::OnInvasionTimerEnd);
  if (_player) {
    _player->OnEntityDeath.Remove(this, &ARFightController::PlayerDeath);
    _player->OnSwapWeapon.Remove(this, &ARFightController::PlayerHasChargeableCheck);
  }
  if (_previousChargeableGun)
    _previousChargeableGun->OnDamageAccumulated.Remove(this, &ARFightController::DisplayAlienCombatDamage);
  if (_listenedThrower) {
    _listenedThrower->OnAmmoEmpty.Remove(this, &ARFightController::OnThrowableAmmoEmpty);
    // The thrower is kept as a plain weapon, and OnThrown exists only on ThrowableGun, hence the
    // cast.
    if (auto* thrower = dynamic_cast<ThrowableGun*>(_listenedThrower.Get()))
      thrower->OnThrown.Remove(this, &ARFightController::OnThrown);
  }
  DropAlienListeners();
}

// Asked for at once, because a spawn of the backend's alien waits for this answer.
void ARFightController::Start() { NotifyServerAboutSceneStart(); }

// Also called before _alien is replaced, so that the former alien's death or catch cannot end the
// fight with the new one.
void ARFightController::DropAlienListeners() {
  if (!_alien) return;
  _alien->OnWeakened.Remove(this, &ARFightController::Weakened);
  _alien->OnEntityDeath.Remove(this, &ARFightController::AlienDeath);
  _alien->OnCaught.Remove(this, &ARFightController::AlienCaught);
  _alien->OnDamageTaken.Remove(this, &ARFightController::OnAlienDamageTaken);
}

// ---- spawn ----

void ARFightController::SpawnAlien(glm::vec3 spawnPoint) {
  if (_fightHasEnded) return;
  const bool tutorial = UsesTutorialAlien();
  // The backend's alien only once this scene's answer is in: a spawn asked for earlier waits for it,
  // so that the choice of an earlier scene is never fought.
  if (!tutorial && !DebugSpecificAlien && !_reports.SceneStartAnswered()) {
    // Only the latest point is kept, and OnSceneStartAnswered spawns there. After a failed start
    // no answer will come to use it, so the request is dropped.
    if (!_reports.SceneStartFailed()) _pendingSpawn = spawnPoint;
    return;
  }
  // Both calls end the fight themselves when they fail, so there is nothing left to do here but
  // return.
  const auto choice = ChooseAlien(tutorial);
  if (!choice || !InstantiateAlien(*choice, spawnPoint)) return;
  _tutorialFight = tutorial;
  Tutorials* tutorials = Tutorials::Live();
  if (tutorial && tutorials) tutorials->InstantiateTutorial(TutorialID::Combat, false);
  // A spawn during a running fight swaps the alien. The player's weapons and the start report
  // belong to the first spawn only.
  if (!_fightHasStarted) GivePlayerWeapons();
  StartFight();
  if (_gameStateTracker) _gameStateTracker->SetUpGameStateTracker(_player);
  // Set after StartFight, which reads the flag to decide whether the fight's start is still to be
  // reported.
  _fightHasStarted = true;
  // Raised last, so that listeners find the weapons, the alien's target and the started flag
  // already in place.
  if (_player) OnPlayerSpawned.Invoke(*_player);
  if (_alien) OnAlienSpawned.Invoke(*_alien);
  if (_objectAligner && _alien) _objectAligner->SetObjectToAlign(engine::Ref<engine::GameObject>(&_alien->gameObject()));
}

// A combat tutorial that cannot be made (no template) is no tutorial fight: its alien would be reported
// as an ordinary fight the backend never chose, and refused.
bool ARFightController::UsesTutorialAlien() const {
  const Tutorials* tutorials = Tutorials::Live();
  return tutorials && tutorials->TutorialsEnabled() && tutorials->HasTutorial(TutorialID::Combat) &&
         !tutorials->HasTutorialBeenPlayed(TutorialID::Combat);
}

// The tutorial's alien comes before the debug one, and that before the backend's. An empty result
// means that EndWithError has already run.
std::optional<ARFightController::AlienChoice> ARFightController::ChooseAlien(bool tutorial) {
  if (tutorial) return AlienChoice{_tutorialAlien, UnissuedAlien(_tutorialAlien)};
  if (DebugSpecificAlien) return AlienChoice{AlienPrefab, UnissuedAlien(AlienPrefab)};
  const ServerData* mirror = Mirror();
  // The conditional makes a temporary optional, which the const reference keeps alive to the end
  // of the method.
  const auto& chosen = mirror ? mirror->Game.NextAlienToFightWith : std::nullopt;
  if (!chosen) {
    EndWithError(std::string(kLog) + "Cannot get alien instance from server!  Please investigate!");
    return std::nullopt;
  }
  // The friendly id doubles as the template's name, but only when it is in the list of spawnable
  // aliens; any other id ends the fight with an error.
  for (const auto& name : _allSpawnableAliens)
    if (name == chosen->FriendlyId) return AlienChoice{name, *chosen};
  EndWithError(std::string(kLog) + "Cannot get alien prefab based on friendly ID: " + chosen->FriendlyId +
               ". Please investigate!");
  return std::nullopt;
}

bool ARFightController::InstantiateAlien(const AlienChoice& choice, const glm::vec3& spawnPoint) {
  if (_alienSpawnFeedback) _alienSpawnFeedback->Play(spawnPoint);
  const engine::Template* alienTemplate = engine::Templates::Find(choice.templateName);
  if (!alienTemplate) {
    EndWithError(std::string(kLog) + "No alien template \"" + choice.templateName + "\"");
    return false;
  }
  const auto object = engine::Instantiate(*alienTemplate);
  const engine::Ref<game::Alien> alien = object ? object->GetComponent<game::Alien>() : engine::Ref<game::Alien>();
  // An object without an alien component is destroyed again, so that a failed spawn leaves nothing
  // standing in the scene.
  if (!alien) {
    if (object) engine::Destroy(*object);
    EndWithError(std::string(kLog) + "The template \"" + choice.templateName + "\" holds no alien");
    return false;
  }
  object->transform().SetPosition(spawnPoint);
  object->transform().SetRotation(glm::quat(1, 0, 0, 0));
  alien->SetRandomSkin();
  if (alien->OnSpawnFeedBack) alien->OnSpawnFeedBack->Play(spawnPoint);
  if (choice.instance) {
    // A kind the title data does not know or abilities missing for its guns cannot be fought.
    if (!alien->InitStats(*choice.instance) || alien->BaseAbilityDamage.size() < alien->InstantiatedGuns.size()) {
      // With two guns, one ability damage is refused, while two or three are accepted.
      engine::Destroy(*object);
      EndWithError(std::string(kLog) + "The alien " + choice.instance->FriendlyId + " cannot be set up for the fight");
      return false;
    }
    alien->SetGuns();
    if (!alien->InstantiatedGuns.empty()) alien->SetActiveGun(0);
  }
  // Done after the position is set, since the turn towards the camera depends on where the alien
  // stands. Without a main camera it keeps the identity rotation.
  if (const auto camera = engine::Camera::main())
    object->transform().SetRotation(Helper::LookAtObjectNoTilt(camera->transform().position(), object->transform()));
  // The swap comes after the last check that can fail, so a failed spawn leaves the former alien
  // and its listeners as they were.
  DropAlienListeners();
  _alien = alien;
  return true;
}

void ARFightController::GivePlayerWeapons() {
  if (!_player) {
    engine::Log::Error("[FightController] controller couldnt find player");
    return;
  }
  // Added before the guns are set, so that a swap raised while setting them is heard and a beam
  // that becomes active is listened to.
  _player->OnSwapWeapon.Add(this, &ARFightController::PlayerHasChargeableCheck);
  _player->SetGuns();
  _player->SetWeb();
  _player->SetShield();
  _listenedThrower = _player->ThrowableGunObject();
  if (_listenedThrower) _listenedThrower->OnAmmoEmpty.Add(this, &ARFightController::OnThrowableAmmoEmpty);
  // OnThrown refreshes the amount shown after a throw, while OnAmmoEmpty above puts the first gun
  // back in hand.
  if (auto* thrower = dynamic_cast<ThrowableGun*>(_listenedThrower.Get()))
    thrower->OnThrown.Add(this, &ARFightController::OnThrown);
}

void ARFightController::StartFight() {
  // Remove before Add keeps a single subscription when a second spawn comes through here. The
  // alien needs no such step, as it is newly made each time.
  if (_player) {
    _player->OnEntityDeath.Remove(this, &ARFightController::PlayerDeath);
    _player->OnEntityDeath.Add(this, &ARFightController::PlayerDeath);
  }
  if (_alien) {
    _alien->SetAlienFSM();
    _alien->SetupAlienTarget(engine::Ref<Entity>(_player.Get()));
    _alien->OnWeakened.Add(this, &ARFightController::Weakened);
    _alien->OnEntityDeath.Add(this, &ARFightController::AlienDeath);
    _alien->OnCaught.Add(this, &ARFightController::AlienCaught);
    _alien->OnDamageTaken.Add(this, &ARFightController::OnAlienDamageTaken);
  }
  if (!_fightHasStarted) NotifyServerAboutFightStart();
}

// Ends the fight without an end page or a report: the flag goes up first, so later spawns, deaths
// and inputs are ignored, then the popup opens and the map is loaded.
void ARFightController::EndWithError(const std::string& logLine) {
  engine::Log::Error(logLine);
  _fightHasEnded = true;
  if (ScreenManager::Exist())
    ScreenManager::Instance()->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, std::string(ERROR_TEXT), true,
                                         kErrorPopupSeconds);
  LoadBackToMap();
}

// ---- input ----

bool ARFightController::ShouldIgnoreInput() {
  // Has a side effect: an open run-away page is closed and the input that closed it is used up.
  // Call it once per input, or the second call lets the same input through.
  if (_fightHasEnded) return true;
  if (_uiController && _uiController->IsRunAwayPageOpen()) {
    _uiController->TurnOffRunAwayPage();
    return true;
  }
  return false;
}

void ARFightController::OnSwipe(PlayerInputManager::SwipeDirectionType direction) {
  if (ShouldIgnoreInput() || !_player) return;
  using Swipe = PlayerInputManager::SwipeDirectionType;
  // Diagonals count by their horizontal part: left lowers the shield, right raises it, and
  // straight up or down does nothing.
  switch (direction) {
    case Swipe::Left:
    case Swipe::LeftUp:
    case Swipe::LeftDown: _player->Unblock(); break;
    case Swipe::Right:
    case Swipe::RightUp:
    case Swipe::RightDown: _player->Block(); break;
    case Swipe::Up:
    case Swipe::Down:
    case Swipe::None: break;
  }
}

void ARFightController::OnSingleTap(const input::Finger&) {
  if (ShouldIgnoreInput() || !_player) return;
  // Only these two weapons act on a tap. Beams and throwables are driven by OnHold, which needs
  // both the start and the end of the touch.
  const auto& gun = _player->ActiveGun();
  if (IsExactly(gun, "ProjectileGun")) _player->ShootProjectile();
  else if (IsExactly(gun, "MeleeWeapon")) _player->SwingMeleeAttack();
}

void ARFightController::OnHold(bool isHolding) {
  // Called before anything else and its answer kept, so that the run-away page closes even when
  // the event is a release, which goes on to the weapon below.
  const bool ignored = ShouldIgnoreInput();
  if (!_player) return;
  // A hold's end always reaches the active weapon: a beam must not keep firing because a raised
  // shield, the run-away page or the fight's end swallowed the release.
  const auto& gun = _player->ActiveGun();
  if (!isHolding) {
    if (IsExactly(gun, "ChargeableGun")) _player->ShootChargeable(false);
    else if (IsExactly(gun, "ThrowableGun")) HandleThrowItem(false);
    return;
  }
  // Only a hold's start is held back here. Nothing can be charged or aimed behind a raised shield.
  if (ignored || !gun || _player->IsShieldUp()) return;
  if (IsExactly(gun, "ChargeableGun")) _player->ShootChargeable(isHolding);
  else if (IsExactly(gun, "ThrowableGun")) HandleThrowItem(isHolding);
}

void ARFightController::HandleThrowItem(bool isHolding) {
  if (!_player || !IsExactly(_player->ActiveGun(), "ThrowableGun")) return;
  auto* thrower = static_cast<ThrowableGun*>(_player->ActiveGun().Get());
  // The release comes before the web test, so that a throw already begun can end whatever the flag
  // says.
  if (!isHolding) {
    thrower->OnPointerCanceled();
    return;
  }
  // A web is thrown only once the alien is weak enough to be caught.
  const auto& selected = thrower->SelectedAmmoPrefab();
  // The flag is set in Weakened and also needs the web to be equipped. Other throwables are not
  // held back.
  if (selected && selected->Kind == ThrowableType::Web && !_playerCanThrowWeb) return;
  thrower->OnPointerStarted();
}

// Used by the endings, so that a throw still being aimed does not outlive the fight.
void ARFightController::ThrowableCancelHold() {
  if (_player && IsExactly(_player->ActiveGun(), "ThrowableGun"))
    static_cast<ThrowableGun*>(_player->ActiveGun().Get())->OnPointerCanceled();
}

// This method and the ones down to DeactivateShild act on the player directly, without
// ShouldIgnoreInput. A caller that wants the run-away page or the fight's end respected has to
// test for it.
void ARFightController::SwingWeapon() {
  if (_player) _player->SwingMeleeAttack();
}
void ARFightController::ShootGun() {
  if (_player) _player->ShootProjectile();
}
void ARFightController::ShootChargable(bool triggerValue) {
  if (_player) _player->ShootChargeable(triggerValue);
}
void ARFightController::SwapFirstGun() {
  if (_player) _player->SetActiveGun(0);
}
void ARFightController::SwapSecondGun() {
  if (_player) _player->SetActiveGun(1);
}
void ARFightController::SwapToThrowable(const std::string& throwableFriendlyId) {
  if (_player) _player->SwapToWebGun(throwableFriendlyId);
}
void ARFightController::ActiveShield() {
  if (_player) _player->Block();
}
void ARFightController::DeactivateShild() {
  if (_player) _player->Unblock();
}

void ARFightController::OnThrown() {
  const auto* thrower = _player ? dynamic_cast<const ThrowableGun*>(_player->ThrowableGunObject().Get()) : nullptr;
  const ServerData* mirror = Mirror();
  if (!thrower || !thrower->SelectedAmmoPrefab() || !thrower->SelectedAmmoPrefab()->Stats || !_uiController) return;
  const std::string& id = thrower->SelectedAmmoPrefab()->Stats->FriendlyID;
  // Shows what the mirrored inventory holds after the throw, or 0 when there is no inventory to
  // ask.
  _uiController->ChangeItemAmountUI(id, mirror && mirror->Inventory ? mirror->Inventory->GetInventoryItemCount(id) : 0);
}

void ARFightController::OnThrowableAmmoEmpty() {
  if (_player) _player->SetActiveGun(0);
}

// ---- heal and web ----

void ARFightController::HealPlayer(const std::string& potionFriendlyId) {
  // No heal once the fight is over or the player is dead.
  if (_fightHasEnded || !_player || _player->IsDead()) return;
  ServerData* mirror = Mirror();
  InventoryHandler* inventory = mirror && mirror->Inventory ? mirror->Inventory.Get() : nullptr;
  if (!inventory || inventory->GetInventoryItemCount(potionFriendlyId) < 1) return;
  // At full health the potion is left alone. The health is then compared around its use: 40 to 65
  // spends one, 40 to 40 spends none.
  if (_player->CurrentHealth() >= _player->MaxHealth()) return;
  const float before = _player->CurrentHealth();
  _player->UseHealthPotion(potionFriendlyId);
  // A potion that healed nothing (one the fight does not know) is not spent.
  if (_player->CurrentHealth() <= before) return;
  if (SoundManager::Exist()) SoundManager::Instance()->PlayOneShotSFX("sfx_heal");
  // Taken from the mirror first, so that listeners of OnHeal get the count that is left.
  const int left = inventory->ReduceInventoryItem(potionFriendlyId, 1);
  OnHeal.Invoke(potionFriendlyId, left);
}

void ARFightController::Weakened() {
  const ServerData* mirror = Mirror();
  const auto& equipped = mirror ? mirror->Player.EquippedItems() : std::nullopt;
  // Any gap in the data, from the mirror down to the equipped items, counts as no web. The flag
  // holds at once, while the button follows after WebGate's second.
  _playerCanThrowWeb = equipped && equipped->EquippedItems && equipped->EquippedItems->HasEquipped(kWebFriendlyId);
  StartCoroutine(WebGate());
}

engine::Routine ARFightController::WebGate() {
  co_await engine::WaitForSeconds{1.0};
  // Read after the wait, so the button shows the flag as it is then and not as it was when the
  // routine began.
  if (_uiController) _uiController->ToggleWebButton(_playerCanThrowWeb);
}

// The beam shows the damage it accumulated instead of each hit's.
void ARFightController::PlayerHasChargeableCheck(const engine::Ref<BaseWeapon>& gun, bool) {
  auto* beam = dynamic_cast<ChargeableGun*>(gun.Get());
  // A swap to another kind of gun keeps the last beam's subscription, so damage it still reports
  // is shown. When the same beam comes back, the Remove below prevents a second subscription and
  // doubled numbers.
  if (!beam) return;
  if (_previousChargeableGun)
    _previousChargeableGun->OnDamageAccumulated.Remove(this, &ARFightController::DisplayAlienCombatDamage);
  _previousChargeableGun = engine::Ref<ChargeableGun>(beam);
  _previousChargeableGun->OnDamageAccumulated.Add(this, &ARFightController::DisplayAlienCombatDamage);
}

void ARFightController::OnAlienDamageTaken(float, float absoluteValue) {
  // Hits of the active beam are skipped because their sum arrives through OnDamageAccumulated;
  // showing both would count the damage twice.
  if (!_player || !_player->ActiveGun() || IsExactly(_player->ActiveGun(), "ChargeableGun")) return;
  DisplayAlienCombatDamage(absoluteValue);
}

void ARFightController::DisplayAlienCombatDamage(float amount) {
  if (!_alienHitFeedback) return;
  // In the default rounding mode 12.5 shows as 12 and 13.5 as 14.
  if (auto* text = _alienHitFeedback->FloatingText())
    text->Value = std::to_string(static_cast<long long>(std::nearbyint(amount)));  // halves to even
  // Prefers the alien's feedback holder, then the alien's own place, and falls back to the origin
  // when there is no alien.
  const engine::Transform* holder = _alien ? (_alien->FeedBackHolder() ? _alien->FeedBackHolder() : &_alien->transform())
                                           : nullptr;
  _alienHitFeedback->Play(holder ? holder->position() : glm::vec3{}, 1.0f);
}

// ---- endings ----

void ARFightController::DisableChargeableGuns() {
  if (!_player) return;
  // Goes through all guns and not just the active one, as a beam in the other slot could be
  // swapped in after the end.
  for (const auto& gun : _player->InstantiatedGuns)
    if (IsExactly(gun, "ChargeableGun")) static_cast<ChargeableGun*>(gun.Get())->SetAbleToUse(false);
}

void ARFightController::Close() {
  ThrowableCancelHold();
  DisableChargeableGuns();
}

int ARFightController::XPFor(ARFightResult::AlienFightResult result, const std::string& alienFriendlyId) const {
  const ServerData* mirror = Mirror();
  // Without title data the XP is 0 and nothing is logged. A kind missing from that data also
  // counts 0, but is logged.
  if (!mirror || !mirror->Title.AlienTitleData) return 0;
  const AlienProperties* kind = mirror->Title.AlienTitleData->GetProperties(alienFriendlyId);
  if (!kind) {
    engine::Log::Error(std::string(kLog) + "No alien kind \"" + alienFriendlyId + "\" for the XP; it counts 0");
    return 0;
  }
  return mirror->Title.GetXPForAlien(static_cast<int>(result), kind->AlienTier);
}

// The testing mark holds back the report only in development; a production build always reports.
bool ARFightController::TestingGate() {
  // Both must hold. Without a GameManager the environment does not count as development, so the
  // fight is reported.
  const auto* storage = LocalDataStorage::Instance();
  const bool testing = storage && storage->PersistentData.IsTesting();
  const bool development = GameManager::Exist() && GameManager::Instance()->_gameSettings.CurrentEnvironment ==
                                                       OrbitsnareSettings::Environment::Development;
  return testing && development;
}

void ARFightController::RaiseFightEnd(bool isDead, EndPageType page, const std::string& status, std::string outcome) {
  // A run-away is left out because PlayerRunAway does not ask the gate. The other endings add a
  // line to the outcome text when their report is held back.
  const bool held = page != EndPageType::PlayerRunAway && TestingGate();
  if (held) outcome += std::string("\n") + ENDMESSAGE_NO_REPORT;
  // The end page may keep this action for long, so it holds a reference it can test and not a bare
  // this.
  const std::function<void()> back = [self = Self<ARFightController>()] {
    if (self) self->LoadBackToMap();
  };
  OnFightEnd.Invoke(isDead, page, status, outcome, ENDPAGE_BUTTONTEXT, back);
  // True for a kill or a catch; a player's death or run-away counts as not won.
  GameplayEvents::OnFightOverInvoke(page == EndPageType::AlienDeathPage || page == EndPageType::AlienCaughtPage);
}

void ARFightController::PlayerDeath() {
  if (_fightHasEnded) return;
  // Raised before the weapons are closed and the event goes out, so that another ending set off by
  // either returns at its first line.
  _fightHasEnded = true;
  Close();
  RaiseFightEnd(true, EndPageType::PlayerDeath, ENDMESSAGE_PLAYER_DEATH_STATUS, ENDMESSAGE_PLAYER_DEATH_PUNISHMENT);
  // No report means no answer to enable the button, so it is enabled here. The kill and the catch
  // do the same.
  if (TestingGate()) {
    if (_uiController) _uiController->ToggleEndScreenButton(true);
    return;
  }
  NotifyServerAboutFightEnd(ARFightResult::PLAYER_KILLED, _alien ? _alien->AlienInstance() : AlienInstance{});
}

void ARFightController::PlayerRunAway() {
  if (_fightHasEnded) return;
  RaiseFightEnd(false, EndPageType::PlayerRunAway, ENDMESSAGE_PLAYER_RUN_AWAY_STATUS,
                ENDMESSAGE_PLAYER_RUN_AWAY_PUNISHMENT);
  // Before a fight there is nothing to report: the countdown stops, the button comes on, and the
  // ended flag stays down.
  if (!_fightHasStarted) {
    if (_arScanningController) _arScanningController->StopCoutDownTimer();
    if (_uiController) _uiController->ToggleEndScreenButton(true);
    return;
  }
  _fightHasEnded = true;
  ThrowableCancelHold();
  // The alien is still alive in this ending, so its brain is turned off to keep it from fighting
  // on.
  if (_alien) _alien->TurnOffBrain();
  DisableChargeableGuns();
  NotifyServerAboutFightEnd(ARFightResult::PLAYER_RUNAWAY, _alien ? _alien->AlienInstance() : AlienInstance{});
}

void ARFightController::AlienDeath() {
  if (_fightHasEnded || !_alien) return;
  _fightHasEnded = true;
  Close();
  if (_objectAligner) _objectAligner->RemoveObjectToAlign();
  // A copy taken before the end event goes out, so that the XP and the report describe the same
  // alien whatever the listeners do.
  const AlienInstance fought = _alien->AlienInstance();
  const int xp = XPFor(ARFightResult::ALIEN_KILLED, fought.FriendlyId);
  RaiseFightEnd(false, EndPageType::AlienDeathPage, ENDMESSAGE_ALIEN_KILLED_STATUS,
                Replace(ENDMESSAGE_ALIEN_KILLED_REWARD, "{0}", std::to_string(xp)));
  if (TestingGate()) {
    if (_uiController) _uiController->ToggleEndScreenButton(true);
    return;
  }
  NotifyServerAboutFightEnd(ARFightResult::ALIEN_KILLED, fought);
  InvasionStep();
}

void ARFightController::AlienCaught() {
  if (_fightHasEnded || !_alien) return;
  _fightHasEnded = true;
  Close();
  if (_objectAligner) _objectAligner->RemoveObjectToAlign();
  const int xp = XPFor(ARFightResult::ALIEN_CAUGHT, _alien->FriendlyId);
  // The inner call fills "{0}" with the XP and the outer one fills "{1}" with the one alien
  // caught.
  RaiseFightEnd(false, EndPageType::AlienCaughtPage, ENDMESSAGE_ALIEN_CAUGHT_STATUS,
                Replace(Replace(ENDMESSAGE_ALIEN_CAUGHT_REWARD, "{0}", std::to_string(xp)), "{1}", "1"));
  if (TestingGate()) {
    if (_uiController) _uiController->ToggleEndScreenButton(true);
    return;
  }
  // The combat tutorial reports its own fight once its reward arrived.
  if (CombatTutorialPlaying()) StartCoroutine(ReportCatchTheTutorialLeaves());
  else ReportCatchOnce();
  // The invasion's count goes down at once, without waiting for the report. A fight held back by
  // the testing gate returns before this and leaves the count alone.
  InvasionStep();
}

void ARFightController::LoadBackToMap() {
  if (LoadSceneManager::Exist()) LoadSceneManager::Instance()->GoARToMap();
}

// ---- reports ----

void ARFightController::NotifyServerAboutSceneStart() {
  const auto self = Self<ARFightController>();
  _reports.NotifyServerAboutSceneStart(
      [self] {
        if (self) self->OnSceneStartAnswered();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnSceneStartFailed(error);
      });
}

void ARFightController::OnSceneStartAnswered() {
  // With no spawn waiting there is nothing to do: SpawnAlien finds the answer in when the scanner
  // calls it later.
  if (!_pendingSpawn) return;
  const glm::vec3 spawnPoint = *_pendingSpawn;
  // Cleared before the spawn, so that a point is used once only.
  _pendingSpawn.reset();
  SpawnAlien(spawnPoint);
}

void ARFightController::OnSceneStartFailed(const backend::BackendError& error) {
  _pendingSpawn.reset();
  // An error that arrives after the end must not load the map over an end page already shown.
  if (_fightHasEnded) return;
  EndWithError(std::string(kLog) + error.ErrorMessage);
}

void ARFightController::NotifyServerAboutFightStart() {
  // A failed start report shows a popup but does not stop the fight. Without a player the health
  // is sent as 0.
  _reports.NotifyServerAboutFightStart(_player ? _player->CurrentHealth() : 0.0f,
                                       [self = Self<ARFightController>()](const backend::BackendError& error) {
                                         if (self) self->ShowErrorPopup(error);
                                       });
}

void ARFightController::NotifyServerAboutFightEnd(ARFightResult::AlienFightResult result, AlienInstance alien) {
  const auto self = Self<ARFightController>();
  _reports.NotifyServerAboutFightEnd(
      _tutorialFight, result, std::move(alien),
      _gameStateTracker ? _gameStateTracker->PlayerStateRecord : PlayerStateRecord{},
      [self] {
        // A successful answer is what enables the button, so the player leaves the end page after
        // the result is in.
        if (self && self->_uiController) self->_uiController->ToggleEndScreenButton(true);
      },
      [self](const backend::BackendError& error) {
        if (self) self->ShowErrorPopup(error);
      });
}

void ARFightController::NotifyServerAboutTutorialFightEnd() { ReportCatchOnce(); }

// The catch is reported by the tutorial or by the fight, never by both.
void ARFightController::ReportCatchOnce() {
  if (_catchReported) return;
  // Set when the report is sent and not when it is answered, so that a second call in between is
  // turned away too.
  _catchReported = true;
  NotifyServerAboutFightEnd(ARFightResult::ALIEN_CAUGHT, _alien ? _alien->AlienInstance() : AlienInstance{});
}

// A combat tutorial that goes without reporting the catch (it stopped early, or the catch came
// before its last step) leaves the report to the fight, so that the end button comes on.
engine::Routine ARFightController::ReportCatchTheTutorialLeaves() {
  while (CombatTutorialPlaying()) co_await engine::NextFrame{};
  // If the tutorial has reported the catch in the meantime, the flag makes this call do nothing.
  ReportCatchOnce();
}

void ARFightController::ShowErrorPopup(const backend::BackendError& error) {
  engine::Log::Error(std::string(kLog) + error.ErrorMessage);
  if (ScreenManager::Exist())
    ScreenManager::Instance()->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, std::string(ERROR_TEXT), true,
                                         kErrorPopupSeconds);
}

// ---- invasion ----

void ARFightController::InvasionStep() {
  const auto& record = RuntimeSharedVariables::LastInvasionInfo();
  if (!record) return;
  // Passed on as a Normal state so that the count decides: 5 left becomes 4 and the invasion goes
  // on, 1 left becomes 0 and it is won.
  HandleInvasionStateChange(MapHubUpdateResult(record->HubInvasionId, HubState::Normal, std::nullopt,
                                               record->InvasionAliensRemain - 1, std::nullopt));
}

void ARFightController::HandleInvasionStateChange(const MapHubUpdateResult& update) {
  // An Invasion state comes first and keeps the fight going whatever the count; a missing one is
  // stored as 0. SetInvasionUI gets no value while the invasion runs, true when it is won and
  // false when the time is up.
  if (update.HubState == HubState::Invasion) {
    RuntimeSharedVariables::UpdateLastInvasionInfo(true, update.HubId, update.InvasionAliensRemain.value_or(0));
    if (_uiController) _uiController->SetInvasionUI(std::nullopt);
    return;
  }
  if (update.InvasionAliensRemain && *update.InvasionAliensRemain < 1) {
    RuntimeSharedVariables::UpdateLastInvasionInfo(true, update.HubId, 0);
    // Once won, the timer's end must not reach InvasionTimerCheck, which would show the invasion
    // as lost.
    MapEvents::OnHubTimerEnded().Remove(this, &ARFightController::OnInvasionTimerEnd);
    if (_uiController) _uiController->SetInvasionUI(true);
    return;
  }
  // Without a count there is nothing new to keep: the record stays as it was.
  if (!update.InvasionAliensRemain) return;
  RuntimeSharedVariables::UpdateLastInvasionInfo(true, update.HubId, *update.InvasionAliensRemain);
  if (_uiController) _uiController->SetInvasionUI(std::nullopt);
}

void ARFightController::OnHubStateUpdates(const std::vector<MapHubUpdateResult>& updates) {
  const auto& record = RuntimeSharedVariables::LastInvasionInfo();
  if (!record || record->HubInvasionId.empty()) return;
  for (const auto& update : updates) {
    if (update.HubId != record->HubInvasionId) continue;
    HandleInvasionStateChange(update);
    // Only the first update for this hub is used. Returning at once also avoids comparing further
    // ones with a record the call may have changed.
    return;
  }
}

void ARFightController::OnInvasionTimerEnd(const std::string& hubId) { StartCoroutine(InvasionTimerCheck(hubId)); }

// The id is taken by value because the routine outlives the event that passed it by reference.
engine::Routine ARFightController::InvasionTimerCheck(std::string hubId) {
  co_await engine::WaitForSeconds{0.2};
  // Read after the wait, so a record that was cleared or moved to another hub in those 0.2 seconds
  // stops the check.
  const auto& record = RuntimeSharedVariables::LastInvasionInfo();
  if (!record || record->HubInvasionId != hubId) co_return;
  if (_uiController) _uiController->SetInvasionUI(false);
  // With the record emptied, later hub updates find no invasion to match and are passed over in
  // OnHubStateUpdates.
  RuntimeSharedVariables::UpdateLastInvasionInfo(false, "", std::nullopt);
}

}  // namespace game
