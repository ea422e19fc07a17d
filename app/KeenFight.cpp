/*
 * Plays one fight with touches, button presses and a set lean of the phone, a small step per call
 * of Play. A call first carries on a gesture in progress, then looks for the end page, the fight
 * and its HUD, and then tries its moves in a fixed order: step closer, shield, potion, throw, gun
 * swap, shot. A move that returns a Progress ends the call; an empty result passes the turn on, so
 * the order is the priority. The time since the alien last lost health decides when a gun is given
 * up. The closing report feeds the run's tally, which picks the next fight's first gun.
 */
#include "KeenFight.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "KeenChoices.h"
#include "WidgetPath.h"
#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/CombatHUD/CombatHud.h"
#include "Scripts/AR/PlayerMovement.h"
#include "Scripts/Core/Data/Fight/ItemInstanceRecord.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/BaseAoeWeapon.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "engine/All.h"
#include "engine/RunState.h"
#include "device/Sensors.h"
#include "input/Devices.h"
#include "scenario/Targets.h"
#include "ui/UiDriver.h"

namespace app {

namespace {

using Progress = scenario::SetupProgress;
using keen::WeaponKind;

// All gestures share this one touch id, so two must not overlap; _finger keeps them apart by
// holding back new moves until it is Up again.
constexpr int kFinger = 1;
constexpr const char* kEndPage = "ARSceneCanvas/EndScreenPage";
constexpr const char* kRunAway = "ARSceneCanvas/RunawayButton";
constexpr const char* kConfirmRunAway = "ARSceneCanvas/RunAwayRequestPage/Panel/ConfirmButton";
// Shots, the held beam and throws start from this point; the shield swipes run along the same
// height, 960.
const glm::vec2 kMiddle{540.0f, 960.0f};
constexpr double kTapEvery = 0.6;          // seconds between a gun's taps
constexpr double kInHand = 1.0;            // the gun's last shot is done before a throwable is in the hand
constexpr double kShieldAfter = 0.3;       // the shield stays up this long after the alien's attack
constexpr double kShieldAtMost = 3.0;      // and never longer than this at a time,
constexpr double kShieldRest = 2.0;        // then stays down this long
constexpr double kNoHarmSeconds = 20.0;    // a gun that has not hurt the alien for this long cannot reach it
constexpr double kGiveUpSeconds = 120.0;   // nothing has hurt it for this long: the fight cannot be won
// In seconds; MoveFinger may let go of the beam sooner, for instance when its charge runs down.
constexpr double kBeamHoldAtMost = 6.0;
constexpr int kWebsPerFight = 2;           // webs are scarce: the rest are kept for later catches
constexpr double kCloseInAfter = 4.0;      // without AR: no harm done for this long, a step towards the alien
constexpr float kCloseEnough = 3.0f;       // metres from the alien that need no step
// Seconds the phone stays leant for one step; MoveFinger then sets it upright, which ends the
// step.
constexpr double kLean = 0.5;

Progress Waiting(std::string why) { return {Progress::State::Waiting, std::move(why)}; }

// Kept in the run's state and not in KeenFighter, since a new fighter starts blank while this
// tally has to build up from fight to fight.
struct KeenRun {
  keen::KindTally fightsPerKind;
};

// A borrowed pointer, null as long as the storage, its server data or the inventory is missing, so
// callers must check it.
game::InventoryHandler* Inventory() {
  auto* storage = game::LocalDataStorage::Instance();
  return storage && storage->ServerData && storage->ServerData->Inventory ? storage->ServerData->Inventory.Get() : nullptr;
}

// The tests run from the top and the first match wins. An empty result means a gun that Fire will
// not shoot and ChooseStartingGun leaves out: null, a thrower without an explosive selected, or a
// type not listed here.
std::optional<WeaponKind> KindOf(const game::BaseWeapon* weapon) {
  if (!weapon) return std::nullopt;
  if (const auto* thrower = dynamic_cast<const game::ThrowableGun*>(weapon)) {
    const auto& selected = thrower->SelectedAmmoPrefab();
    if (selected && selected->Kind == game::ThrowableType::Explosive) return WeaponKind::Grenade;
    return std::nullopt;  // the web catches; it is no weapon
  }
  if (dynamic_cast<const game::ChargeableGun*>(weapon)) return WeaponKind::Beam;
  if (dynamic_cast<const game::MeleeWeapon*>(weapon)) return WeaponKind::Melee;
  if (dynamic_cast<const game::BaseAoeWeapon*>(weapon)) return WeaponKind::AreaField;
  if (const auto* gun = dynamic_cast<const game::ProjectileGun*>(weapon))
    return gun->AmmoType() == game::AmmoType::Tank ? WeaponKind::Thrower : WeaponKind::Projectile;
  return std::nullopt;
}

// A gun the player can fire now or after its reload: a projectile gun needs ammunition left.
bool HasShotsLeft(const game::BaseWeapon& weapon) {
  // The count is of the ammunition type in the inventory, so two guns with the same type run dry
  // together. Without an inventory the gun counts as dry.
  if (const auto* gun = dynamic_cast<const game::ProjectileGun*>(&weapon)) {
    const auto* inventory = Inventory();
    return inventory &&
           inventory->GetInventoryItemCount(game::ItemInstanceRecord::AmmoFriendlyIdOf(gun->AmmoType())) > 0;
  }
  // Beams, melee weapons and area weapons pass without a count. A thrower does not, which keeps it
  // from being chosen as a gun to fight with; Throw handles it.
  return !dynamic_cast<const game::ThrowableGun*>(&weapon);
}

// Null for an empty button as well as for an item of another type, so the result serves as the
// type test too.
const game::ThrowableItem* ThrowableOf(const game::UIItemButton& button) {
  const auto& item = button.InventoryItemInstance;
  return item ? dynamic_cast<const game::ThrowableItem*>(item->ItemTemplate.get()) : nullptr;
}

bool IsPotion(const game::UIItemButton& button) {
  const auto& item = button.InventoryItemInstance;
  return item && dynamic_cast<const game::PotionItem*>(item->ItemTemplate.get());
}

// Only a shot whose object is active counts, as the gun's list may also hold null or inactive
// ones. An alien whose active weapon is not a BaseGun gives false, and then its unfinished weapon
// action is the one sign of attack left to WorkShield.
bool AlienShotInAir(const game::Alien& alien) {
  const auto* gun = dynamic_cast<const game::BaseGun*>(alien.ActiveGun().Get());
  if (!gun) return false;
  for (const auto& shot : gun->ShotProjectiles())
    if (shot && shot->gameObject().activeInHierarchy()) return true;
  return false;
}

class KeenFighter {
 public:
  // Called again and again until it returns Done. The checks come before the moves because the
  // moves use _hud, the player and the alien without testing them for null.
  Progress Play() {
    // A gesture under way goes first, even before the end page, so a touch is lifted and a lean
    // set upright before anything else is decided.
    if (_finger != Finger::Up) return MoveFinger();
    const auto shown = ui::UiDriver::IsActive(kEndPage);
    if (shown.ok() && shown.value()) return Finish();
    // The object found is kept between calls and searched for again once it is gone or inactive;
    // the HUD below is handled the same way.
    if (!_fight || !_fight->gameObject().activeInHierarchy()) _fight = engine::FindObjectOfType<game::ARFightController>();
    if (!_fight || !_fight->FightHasStarted()) return Waiting("the fight has not started");
    const auto& player = _fight->Player();
    const auto& alien = _fight->Alien();
    if (!player || !alien) return Waiting("the fight has no player or no alien");
    if (_fight->FightHasEnded()) return Waiting("the fight's end page is on its way");
    if (!_hud || !_hud->gameObject().activeInHierarchy()) _hud = engine::FindObjectOfType<game::CombatHud>();
    if (!_hud) return Waiting("the fight shows no HUD");
    const double now = engine::Time::time();
    // Planning waits for the HUD, as it reads the gallery's buttons; with no HUD, GalleryButton
    // would report neither web nor grenade.
    if (!_planned) Plan(*player, now);
    // Until this choice is settled no other move is made and TrackHarm does not run, so the wait
    // is not held against a gun.
    if (_startGun) return TakeUpStartingGun(*player);
    TrackHarm(*alien, *player, now);

    // Once begun, running away replaces the moves below for the rest of the fight. The reason is
    // empty here because it was logged at the first call.
    if (_runningAway) return RunAway({});
    if (auto step = CloseIn(*alien, now)) return *step;
    if (auto shield = WorkShield(*player, *alien, now)) return *shield;
    if (auto potion = DrinkIfLow(*player)) return *potion;
    if (auto thrown = Throw(*player, *alien, now)) return *thrown;
    if (auto swapped = TakeUpGun(*player, now)) return *swapped;
    return Fire(*player, *alien, now);
  }

 private:
  // Leaning: the phone leans forward (a step), not a finger.
  enum class Finger { Up, Tapped, Swiped, Slid, Holding, Flicking, Leaning };
  // What was last taken from the gallery and not yet thrown; Throw needs it to count the right
  // kind when the flick starts.
  enum class Throwing { None, Web, Grenade };

  void Plan(const game::PlayerEntity& player, double now) {
    _planned = true;
    ChooseStartingGun(player);
    const bool webAtHand = static_cast<bool>(GalleryButton(game::ThrowableType::Web, false));
    // Drawn whether or not a web is at hand, so a plan takes the same single number from the
    // random source in both cases.
    const float draw = engine::Random::value();
    _ending = keen::ChooseEnding(draw, webAtHand);
    _grenadeWanted = static_cast<bool>(GalleryButton(game::ThrowableType::Explosive, false));
    // Both clocks start at the plan; left at zero they would count the time before the fight as
    // time without harm.
    _lastHarm = _lastAnyHarm = now;
    engine::Log::Info(std::string("[KeenPlayer] This fight is to end in a ") +
                      (_ending == keen::Ending::Catch ? "catch" : "kill") +
                      (webAtHand ? "" : " (no web at hand)") + (_grenadeWanted ? ", with a grenade first" : ""));
  }

  // Of the guns at hand, the one whose kind the run used in the fewest fights.
  void ChooseStartingGun(const game::PlayerEntity& player) {
    // Two lists in step: kinds[i] is the kind of the gun in slots[i]. LeastUsed answers with an
    // index into kinds, which slots turns back into a gun slot. With gun 0 dry and gun 1 loaded,
    // slots is {1}, so answer 0 means slot 1.
    std::vector<WeaponKind> kinds;
    std::vector<int> slots;
    for (std::size_t i = 0; i < player.InstantiatedGuns.size(); ++i) {
      const auto& gun = player.InstantiatedGuns[i];
      const auto kind = KindOf(gun.Get());
      if (!gun || !kind || !HasShotsLeft(*gun)) continue;
      kinds.push_back(*kind);
      slots.push_back(static_cast<int>(i));
    }
    const auto least = keen::LeastUsed(kinds, KeenFightsPerKind());
    // _startGun stays empty when the least used gun is already active, and Play then goes straight
    // on to the fight.
    if (least && slots[*least] != player.ActiveWeaponIndex()) _startGun = slots[*least];
  }

  Progress TakeUpStartingGun(const game::PlayerEntity& player) {
    const int slot = *_startGun;
    const auto& buttons = _hud->SwapWeaponButtons();
    // The wish is dropped when the gun is already active or has no button, so the fight goes on
    // with the active gun. A button that merely cannot be pressed yet keeps the wish for the next
    // call.
    if (player.ActiveWeaponIndex() == slot || slot >= static_cast<int>(buttons.size()) || !buttons[slot]) {
      _startGun.reset();
      return Waiting("the gun to start with is at hand");
    }
    if (!Press(buttons[slot]->gameObject())) return Waiting("the gun to start with cannot be taken up yet");
    _startGun.reset();
    return Waiting("the gun to start with is taken up");
  }

  // The gun at hand that has not hurt the alien for long cannot reach it (out of its range).
  void TrackHarm(const game::Alien& alien, const game::PlayerEntity& player, double now) {
    const engine::Ref<game::BaseWeapon>& gun = player.ActiveGun();
    // A newly taken gun gets the full kNoHarmSeconds, not what was left of the one before.
    // _lastAnyHarm is not reset here, as it measures the whole fight.
    if (gun.Get() != _harmGun) {
      _harmGun = gun.Get();
      _lastHarm = now;
    }
    // Any drop since the last call counts as harm, whatever caused it. The reading is stored each
    // time, so a rise sets a new mark: 80, 90, 85 counts as harm at 85. The starting mark of 0
    // keeps the first reading from counting.
    if (alien.CurrentHealth() < _alienHealth) _lastHarm = _lastAnyHarm = now;
    _alienHealth = alien.CurrentHealth();
    // With the last harm at 40 s, the gun is put in the set just after 60 s. TakeUpGun then treats
    // it as unusable and looks for another.
    if (now - _lastHarm > kNoHarmSeconds && _harmGun && !_unreaching.contains(_harmGun)) {
      _unreaching.insert(_harmGun);
      engine::Log::Info("[KeenPlayer] The weapon at hand has not hurt the alien for " +
                        std::to_string(static_cast<int>(kNoHarmSeconds)) + " s: another one is taken up");
    }
  }

  // Without AR the player walks by leaning the phone: an alien that went out of the gun's reach is
  // followed, a step at a time.
  std::optional<Progress> CloseIn(const game::Alien& alien, double now) {
    const auto walker = engine::FindObjectOfType<game::PlayerMovement>();
    const auto camera = engine::Camera::main();
    // Without an enabled PlayerMovement the lean would move nobody, so the turn passes to the next
    // move.
    if (!walker || !walker->isActiveAndEnabled() || !camera) return std::nullopt;
    glm::vec3 apart = alien.transform().position() - camera->transform().position();
    // Height is left out: an alien hovering straight above is near, and a step would not bring it
    // closer.
    apart.y = 0.0f;
    // All three must allow the step. At 5 m, with the last harm at 10 s and the last step at 12 s,
    // the next one comes at 16 s. The wait after a step gives the gun time to show whether it now
    // reaches.
    if (glm::length(apart) <= kCloseEnough || now - _lastHarm < kCloseInAfter || now - _steppedAt < kCloseInAfter)
      return std::nullopt;
    _steppedAt = now;
    device::Sensors::SetAcceleration(device::Sensors::AccelerationLeaning(device::Sensors::Lean::Forward));
    _finger = Finger::Leaning;
    _fingerSince = now;
    return Waiting("a step towards the alien");
  }

  // Up as the alien attacks (its wind-up, then its shot in the air), down once the attack is over;
  // never up for long, which would leave the player unable to fight back.
  std::optional<Progress> WorkShield(game::PlayerEntity& player, const game::Alien& alien, double now) {
    if (!player.Shield() || !player.BlockingEnabled) return std::nullopt;
    // A broken shield cannot be raised, but one that is still up goes on to the code below, which
    // can lower it.
    if (player.Shield()->IsBroken() && !player.IsShieldUp()) return std::nullopt;
    const bool attack = !alien.WeaponActionFinished() || AlienShotInAir(alien);
    if (attack) _lastAttack = now;
    // Lowered at the time limit even during an attack, otherwise once no attack was seen for
    // kShieldAfter. Raised at 10 s under a lasting attack, it goes down at 13 s and may rise from
    // 15 s; if the attack was last seen at 11 s, it goes down at 11.3 s and may rise again at
    // once.
    if (player.IsShieldUp() && (now - _raisedAt >= kShieldAtMost || (!attack && now - _lastAttack >= kShieldAfter))) {
      _restUntil = now - _raisedAt >= kShieldAtMost ? now + kShieldRest : now;
      return Swipe({680.0f, 960.0f}, -300.0f, "the shield goes down");
    }
    // Returning here holds back potions, throws, swaps and shots while the shield is up.
    if (player.IsShieldUp()) return Waiting("the shield is up");
    // The shield waits while a chargeable weapon is in use. MoveFinger lets go of the beam when
    // the alien's shot is in the air, which gives this move its turn.
    if (attack && now >= _restUntil && !player.IsUsingChargeable()) {
      ++_report.shieldRaises;
      _raisedAt = now;
      engine::Log::Info("[KeenPlayer] The shield goes up: the alien attacks");
      return Swipe({400.0f, 960.0f}, 300.0f, "the shield goes up against the alien's attack");
    }
    return std::nullopt;
  }

  // The button is searched for first, because WantsPotion takes into account whether there is a
  // potion to drink. If several fit, the last one is used.
  std::optional<Progress> DrinkIfLow(const game::PlayerEntity& player) {
    engine::Ref<game::UIItemButton> potion;
    for (const auto& button : _hud->ItemButtons())
      if (button && IsPotion(*button) && button->CurrentCharges() && button->Interactable()) potion = button;
    if (!keen::WantsPotion(player.CurrentHealth(), player.MaxHealth(), static_cast<bool>(potion))) return std::nullopt;
    // Read before the press, so that the log shows the health that called for the potion.
    const int health = static_cast<int>(player.CurrentHealth());
    if (!Press(potion->gameObject())) return std::nullopt;
    ++_report.potionsDrunk;
    engine::Log::Info("[KeenPlayer] A potion, at " + std::to_string(health) + " health");
    return Waiting("a potion is drunk");
  }

  // The gallery's throwable of that kind with charges left (and usable now, when asked).
  engine::Ref<game::UIItemButton> GalleryButton(game::ThrowableType kind, bool usableNow) const {
    if (!_hud) return {};
    for (const auto& button : _hud->ItemButtons()) {
      const auto* item = button ? ThrowableOf(*button) : nullptr;
      if (item && item->ThrowableType == kind && button->CurrentCharges() && (!usableNow || button->Interactable()))
        return button;
    }
    return {};
  }

  // A web once the alien is weak enough to be caught (in a fight to end in a catch), a grenade
  // once a fight: the gallery's button takes it into the hand, a flick throws it.
  std::optional<Progress> Throw(game::PlayerEntity& player, const game::Alien& alien, double now) {
    const bool catching = _ending == keen::Ending::Catch && alien.IsWeakened();
    // A web that holds makes shots and further webs pointless, so the turn ends here.
    if (catching && (alien.IsInWeb() || alien.IsCaught())) return Waiting("the web holds the alien");
    const auto* thrower = dynamic_cast<const game::ThrowableGun*>(player.ActiveGun().Get());
    // The second half of a throw, reached on a later call than TakeInHand, once the thrower is the
    // active gun and has ammunition. At 30 s in the gallery, the flick starts at 31 s at the
    // earliest.
    if (thrower && _throwing != Throwing::None && thrower->Ammo()) {
      if (now - _inHandSince < kInHand) return Waiting("the throwable comes into the hand");
      if (_throwing == Throwing::Web) ++_report.websThrown;
      else {
        ++_report.grenadesThrown;
        ++_report.kindsUsed[keen::KindName(WeaponKind::Grenade)];
      }
      // Cleared before the flick, so the same throwable is neither counted nor thrown twice. The
      // report counts throws, not hits.
      _throwing = Throwing::None;
      return Flick();
    }
    if (catching) {
      if (_report.websThrown >= kWebsPerFight) {
        engine::Log::Info("[KeenPlayer] The alien broke free of " + std::to_string(kWebsPerFight) +
                          " webs: it is to be killed, and the webs left are kept");
        // From here on catching is false, and Fire, which holds its shots for a weakened alien in
        // a catch, shoots again.
        _ending = keen::Ending::Kill;
      } else if (const auto web = GalleryButton(game::ThrowableType::Web, true)) {
        return TakeInHand(*web, Throwing::Web, now);
      } else if (!GalleryButton(game::ThrowableType::Web, false)) {
        engine::Log::Info("[KeenPlayer] No web is left: the alien is to be killed");
        _ending = keen::Ending::Kill;
      } else {
        return Waiting("the web cannot be taken up yet");
      }
    }
    // A grenade is spent on an alien that is not yet weakened. The wish ends as the grenade is
    // picked, which limits it to one try per fight.
    if (_grenadeWanted && !alien.IsWeakened()) {
      if (const auto grenade = GalleryButton(game::ThrowableType::Explosive, true)) {
        _grenadeWanted = false;
        return TakeInHand(*grenade, Throwing::Grenade, now);
      }
    }
    return std::nullopt;
  }

  std::optional<Progress> TakeInHand(const game::UIItemButton& button, Throwing what, double now) {
    if (!Press(button.gameObject())) return std::nullopt;
    _throwing = what;
    _inHandSince = now;
    return Waiting(what == Throwing::Web ? "a web is taken up" : "a grenade is taken up");
  }

  // The gun to fight with: the active one unless it is the thrower with nothing to throw, has run
  // dry or cannot reach the alien; then the next usable one, through its HUD button.
  std::optional<Progress> TakeUpGun(const game::PlayerEntity& player, double now) {
    const int active = player.ActiveWeaponIndex();
    // Has one entry per gun, in slot order, so an index from NextUsableGun is also the index of
    // the swap button.
    std::vector<bool> usable;
    for (const auto& gun : player.InstantiatedGuns)
      usable.push_back(gun && HasShotsLeft(*gun) && !_unreaching.contains(gun.Get()));
    const bool onThrower = active == game::PlayerEntity::THROWER_SLOT;
    const bool activeUsable = !onThrower && active >= 0 && active < static_cast<int>(usable.size()) && usable[active];
    if (activeUsable) return std::nullopt;
    // From the thrower the search starts at -1, as no gun slot came before it; otherwise it starts
    // from the gun that is of no more use.
    const auto next = keen::NextUsableGun(usable, onThrower ? -1 : active);
    if (!next) {
      // The alien moves: a gun that could not reach it a while ago may reach it now.
      const bool someLoaded = std::any_of(player.InstantiatedGuns.begin(), player.InstantiatedGuns.end(),
                                          [](const auto& gun) { return gun && HasShotsLeft(*gun); });
      // Guns marked as out of reach get another round as long as something hurt the alien in the
      // last kGiveUpSeconds. With two loaded guns both are marked after some 40 s and tried again;
      // after 120 s without harm the set is left as it is and _stuck follows.
      if (someLoaded && !_unreaching.empty() && now - _lastAnyHarm < kGiveUpSeconds) {
        _unreaching.clear();
        _lastHarm = now;
        engine::Log::Info("[KeenPlayer] No weapon at hand has hurt the alien for a while: each is tried again");
        return std::nullopt;
      }
      // The empty result leads straight to Fire in the same call, which reads the flag and clears
      // it.
      _stuck = true;
      return std::nullopt;
    }
    const auto& buttons = _hud->SwapWeaponButtons();
    if (*next >= static_cast<int>(buttons.size()) || !buttons[*next]) return Waiting("the gun's button is not shown");
    if (!Press(buttons[*next]->gameObject())) return Waiting("the gun's button cannot be pressed now");
    if (!onThrower)
      engine::Log::Info("[KeenPlayer] The gun at hand is of no more use: the next one is taken up");
    _lastHarm = now;
    return Waiting("another gun is taken up");
  }

  Progress Fire(game::PlayerEntity& player, const game::Alien& alien, double now) {
    if (_stuck) {
      _stuck = false;
      // A grenade still in the gallery puts off running away, since Throw may yet use it.
      if (!GalleryButton(game::ThrowableType::Explosive, false)) return RunAway("Nothing at hand can harm the alien");
    }
    // Weakened, in a fight to end in a catch: no more shots, the web comes next.
    if (_ending == keen::Ending::Catch && alien.IsWeakened()) return Waiting("the alien is weak enough to be caught");
    const auto& gun = player.ActiveGun();
    const auto kind = KindOf(gun.Get());
    if (!gun || !kind || !player.CanDoWeaponAction() || !gun->CanUse()) return Waiting("the gun is not ready");
    if (const auto* beam = dynamic_cast<const game::ChargeableGun*>(gun.Get())) {
      // The hold begins at ReadyCharge, not at the first bit of charge, so that it lasts a while.
      if (beam->CurrentChargeValue() < beam->ReadyCharge) return Waiting("the beam recharges");
      // Counts one use per hold, just as the taps below count one per shot; Report later cares
      // only whether a kind was used.
      ++_report.kindsUsed[keen::KindName(*kind)];
      input::Devices::TouchDown(kFinger, kMiddle);
      _finger = Finger::Holding;
      _fingerSince = now;
      return Waiting("the beam is held on the alien");
    }
    if (now - _lastTap < kTapEvery) return Waiting("the next shot is due soon");
    _lastTap = now;
    ++_report.kindsUsed[keen::KindName(*kind)];
    // This is the press alone: the next call of Play lifts the finger through MoveFinger, so a
    // shot takes two calls.
    input::Devices::TouchDown(kFinger, kMiddle);
    _finger = Finger::Tapped;
    return Waiting("a shot");
  }

  bool Press(const engine::GameObject& widget) { return static_cast<bool>(ui::UiDriver::Press(WidgetPathOf(widget))); }

  // A swipe takes three calls: down here, the move to _swipeTo, then the lift. A negative distance
  // goes left: 680 with -300 ends at 380.
  Progress Swipe(glm::vec2 at, float by, std::string why) {
    input::Devices::TouchDown(kFinger, at);
    _swipeTo = at + glm::vec2(by, 0.0f);
    _finger = Finger::Swiped;
    return Waiting(std::move(why));
  }

  // Held a moment, then flicked gently upward: a low curve toward the alien.
  Progress Flick() {
    input::Devices::TouchDown(kFinger, kMiddle);
    _finger = Finger::Flicking;
    _fingerSince = engine::Time::time();
    return Waiting("a throw");
  }

  Progress MoveFinger() {
    // Means something only for Holding, Flicking and Leaning, which set _fingerSince when they
    // start; taps and swipes advance by calls, not by time.
    const double held = engine::Time::time() - _fingerSince;
    switch (_finger) {
      case Finger::Tapped: Lift(); return Waiting("a shot");
      case Finger::Swiped:
        input::Devices::TouchMove(kFinger, _swipeTo);
        _finger = Finger::Slid;
        return Waiting("a swipe");
      case Finger::Slid: Lift(); return Waiting("a swipe");
      case Finger::Holding: {
        const auto* beam = _fight && _fight->Player()
                               ? dynamic_cast<const game::ChargeableGun*>(_fight->Player()->ActiveGun().Get())
                               : nullptr;
        const auto& alien = _fight ? _fight->Alien() : engine::Ref<game::Alien>{};
        // Play's own checks do not run during a hold, so the hold must watch for what should end
        // it: no beam, spent charge, the time limit, an alien weak enough to catch, its shot in
        // the air or the end of the fight.
        const bool enough = !beam || beam->CurrentChargeValue() <= 1.0f || held >= kBeamHoldAtMost ||
                            (_ending == keen::Ending::Catch && alien && alien->IsWeakened()) ||
                            (alien && AlienShotInAir(*alien)) || (_fight && _fight->FightHasEnded());
        if (enough) Lift();
        return Waiting("the beam is held on the alien");
      }
      case Finger::Flicking: {
        constexpr double kHold = 0.6, kMove = 0.33;
        if (held < kHold) return Waiting("the throwable is held");
        // The share of the move done, capped at 1 so that a late call does not overshoot. At 0.765
        // s it is 0.5, and the finger is 4.5 above kMiddle; from 0.93 s it stays at 9 and the next
        // call lifts it.
        const double share = std::min(1.0, (held - kHold) / kMove);
        input::Devices::TouchMove(kFinger, kMiddle + glm::vec2(0.0f, 9.0f * static_cast<float>(share)));
        if (share >= 1.0) _finger = Finger::Slid;
        return Waiting("a throw");
      }
      case Finger::Leaning:
        if (held < kLean) return Waiting("a step towards the alien");
        device::Sensors::SetAcceleration(device::Sensors::AccelerationLeaning(device::Sensors::Lean::Upright));
        _finger = Finger::Up;
        return Waiting("a step towards the alien");
      case Finger::Up: break;
    }
    return Waiting({});
  }

  void Lift() {
    input::Devices::TouchUp(kFinger);
    _finger = Finger::Up;
  }

  // Nothing at hand can harm the alien: the player runs away (the run-away button, then its
  // confirmation), keeping its health; the next round's loadout takes up what is left, or ends the
  // session when nothing is.
  Progress RunAway(const std::string& why) {
    // The flag keeps the log to one line, though Play calls this again until the end page shows.
    if (!_runningAway) {
      _runningAway = true;
      engine::Log::Info("[KeenPlayer] " + why + ": the player runs away");
    }
    // The confirmation is tried first: it appears after the run-away button was pressed, and by
    // then that button need not be pressed again.
    if (ui::UiDriver::Pressable(kConfirmRunAway)) {
      ui::UiDriver::Press(kConfirmRunAway);
      return Waiting("the player runs away");
    }
    if (ui::UiDriver::Pressable(kRunAway)) ui::UiDriver::Press(kRunAway);
    return Waiting("the player runs away");
  }

  Progress Finish() {
    Report();
    return {Progress::State::Done, {}};
  }

  void Report() {
    // Adds one per kind used, however often: 12 shots and a grenade add one fight to each of the
    // two kinds. The tally is raised before the event, so a listener that reads KeenFightsPerKind
    // finds this fight included.
    for (const auto& [kind, uses] : _report.kindsUsed) ++engine::RunState<KeenRun>().fightsPerKind[kind];
    OnKeenFightOver().Invoke(_report);
  }

  engine::Ref<game::ARFightController> _fight;
  engine::Ref<game::CombatHud> _hud;
  KeenFightReport _report;
  bool _planned = false;
  std::optional<int> _startGun;
  keen::Ending _ending = keen::Ending::Kill;
  bool _grenadeWanted = false;
  Throwing _throwing = Throwing::None;
  double _inHandSince = 0.0;
  Finger _finger = Finger::Up;
  double _fingerSince = 0.0;
  glm::vec2 _swipeTo{0.0f};
  // Far in the past, so the first shot need not wait for kTapEvery; _lastAttack and _steppedAt
  // start this way for the same reason.
  double _lastTap = -1e9;
  double _lastAttack = -1e9;
  double _raisedAt = 0.0;
  double _restUntil = 0.0;
  // Only compared, not followed, as are the pointers in _unreaching, so they tell guns apart
  // without owning them.
  const game::BaseWeapon* _harmGun = nullptr;
  float _alienHealth = 0.0f;
  double _lastHarm = 0.0;
  double _lastAnyHarm = 0.0;
  double _steppedAt = -1e9;
  std::set<const game::BaseWeapon*> _unreaching;
  bool _stuck = false;
  bool _runningAway = false;
};

}  // namespace

engine::Event<const KeenFightReport&>& OnKeenFightOver() {
  // Built at the first call and shared by all later ones, so a listener can subscribe before the
  // first fight has been played.
  static engine::Event<const KeenFightReport&> event;
  return event;
}

const std::map<std::string, int>& KeenFightsPerKind() { return engine::RunState<KeenRun>().fightsPerKind; }

void RegisterKeenFighter() {
  // Copies of the lambda share this one fighter. A first call replaces it, which clears the plan,
  // timers, gesture and report of the fight before.
  auto fighter = std::make_shared<std::optional<KeenFighter>>();
  scenario::RegisterPlayer("keen_fighter", [fighter](bool first) {
    if (first || !*fighter) fighter->emplace();
    return (*fighter)->Play();
  });
}

}  // namespace app
