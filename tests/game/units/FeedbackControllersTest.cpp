// The feedback controllers: which of their players each moment plays or stops, the spaceship's
// held-back highlight and its sounds around the loading scene, the beam's firing sound, the hub's
// state and range effects and the button click sound.
#include <map>
#include <string>
#include <vector>

#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Units/Feedback/ShieldFeedBackController.h"
#include "Scripts/Units/Shields/BaseShield.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Units/Feedback/ChargeableFeedBackController.h"
#include "Scripts/Units/Feedback/HubFeedbackController.h"
#include "Scripts/Units/Feedback/SoundAttacher.h"
#include "Scripts/Units/Feedback/SpaceshipFeedBackController.h"
#include "Scripts/Units/Feedback/WebFeedBackController.h"
#include "audio/SoundTrackManager.h"
#include "helpers/EngineTest.h"
#include "maptiles/Feature.h"
#include "ui/Button.h"

namespace {

using game::FeedbackRef;
using game::HubState;

// A player that plays until stopped, so that a test reads what is on.
FeedbackRef Player(const std::string& name, bool loop = false) {
  // The clip name doubles as the player's label: Playing reads it back, and the expected lists are
  // written with it. Two players in one list therefore need different names.
  return audio::FeedbackPlayer::Create({name, 0.0, loop}, audio::Track::Sfx);
}

// Shared base for the controller tests. They give a controller labelled players, call it, and
// compare the labels of those still playing with an expected list. Since the players do not end by
// themselves, a player missing from the list was either not started or was stopped.
class FeedbackTest : public EngineTest {
 protected:
  void SetUp() override {
    BootEmpty();
    // The scene's builder does nothing, because the tests need only the fact that a scene called
    // Loading is loaded. It must be registered before SetLoading asks for it.
    engine::SceneManager::Register("Loading", [](engine::Scene&) {});
  }
  // The ASSERT macros need a function that returns void, and a failure leaves only this helper, so
  // the calling test still runs on.
  void SetLoading(bool loaded) {
    // Additive loading keeps the current scene, and with it the objects the test has already
    // created.
    auto op = loaded ? engine::SceneManager::LoadSceneAsync("Loading", engine::LoadSceneMode::Additive)
                     : engine::SceneManager::UnloadSceneAsync("Loading");
    ASSERT_TRUE(op);
    ASSERT_TRUE(engine->RunUntil([&] { return op->isDone(); }, 1.0));
  }
  // The names of the given players that are playing, in the given order.
  static std::vector<std::string> Playing(const std::vector<FeedbackRef>& players) {
    // The result follows the order of the argument and not the order in which players were
    // started. Each entry is dereferenced, so a list must not hold an unset player.
    std::vector<std::string> names;
    for (const auto& p : players)
      if (p->IsPlaying()) names.push_back(p->clip().name);
    return names;
  }
  using Names = std::vector<std::string>;
};

// --- Hub ---------------------------------------------------------------------------------------

class HubFeedbacks : public FeedbackTest {
 protected:
  // The base SetUp has to run first, because it boots the engine in which the hub object is then
  // created. Every player is set here, so Played can read them all.
  void SetUp() override {
    FeedbackTest::SetUp();
    hub = engine::GameObject::Create("Hub")->AddComponent<game::HubFeedbackController>();
    hub->_highlightFeedbackDay = Player("day");
    hub->_highlightFeedbackNight = Player("night");
    hub->_idleFeedback = Player("idle");
    hub->_idleLoopFeedback = Player("loop", true);
    hub->_inRangeAttackFeedback = Player("attack_near");
    hub->_outOfRangeAttackFeedback = Player("attack_far");
    hub->_inRangeInvasionFeedback = Player("invasion_near", true);
    hub->_outOfRangeInvasionFeedback = Player("invasion_far", true);
    hub->_destroyedFeedback = Player("destroyed");
    hub->_inRangeFeedback = Player("in_range");
    hub->_outOfRangeFeedback = Player("out_of_range");
  }
  // The order of this list fixes the order of names in every expected list of the hub tests;
  // moving an entry breaks them even if the controller behaves the same.
  Names Played() const {
    return Playing({hub->_highlightFeedbackDay, hub->_highlightFeedbackNight, hub->_idleFeedback,
                    hub->_idleLoopFeedback, hub->_inRangeAttackFeedback, hub->_outOfRangeAttackFeedback,
                    hub->_inRangeInvasionFeedback, hub->_outOfRangeInvasionFeedback, hub->_destroyedFeedback,
                    hub->_inRangeFeedback, hub->_outOfRangeFeedback});
  }
  engine::Ref<game::HubFeedbackController> hub;
};

// The two expected lists belong to two separate calls. isDay matters to the second one only, since
// SetStateVisual does not take it.
struct HubCase {
  const char* name;
  bool inRange;
  bool isDay;
  HubState state;
  std::vector<std::string> stateVisual;  // after SetStateVisual
  std::vector<std::string> rangeVisual;  // after SetInRangeVisual alone
};

void PrintTo(const HubCase& c, std::ostream* os) { *os << c.name; }

class HubVisuals : public HubFeedbacks, public ::testing::WithParamInterface<HubCase> {};

TEST_P(HubVisuals, PlayTheEffectsOfTheStateAndTheRange) {
  const HubCase& c = GetParam();
  hub->SetStateVisual(c.inRange, c.state);
  EXPECT_EQ(Played(), c.stateVisual);
  // Stops what SetStateVisual may have started, so that the next reading shows the work of
  // SetInRangeVisual alone. The highlight, loop and range players are left out because the
  // expected lists show that SetStateVisual starts none of them.
  for (const auto& p : {hub->_idleFeedback, hub->_inRangeAttackFeedback, hub->_outOfRangeAttackFeedback,
                        hub->_inRangeInvasionFeedback, hub->_outOfRangeInvasionFeedback, hub->_destroyedFeedback})
    p->Stop();
  hub->SetInRangeVisual(c.inRange, c.isDay, c.state);
  EXPECT_EQ(Played(), c.rangeVisual);
}

// Near the hub, the range call lights the day or night highlight and plays in_range; far away it
// plays out_of_range with no highlight. It also starts the attack or invasion effect for that
// range, but not the idle or destroyed effect, which only SetStateVisual plays. The value 9
// matches none of the named states: the state call then plays nothing, while the range effects
// still work.
INSTANTIATE_TEST_SUITE_P(
    States, HubVisuals,
    ::testing::Values(
        HubCase{"normal_near_by_day", true, true, HubState::Normal, {"idle"}, {"day", "in_range"}},
        HubCase{"normal_near_by_night", true, false, HubState::Normal, {"idle"}, {"night", "in_range"}},
        HubCase{"normal_far", false, true, HubState::Normal, {"idle"}, {"out_of_range"}},
        HubCase{"attack_near", true, true, HubState::UnderAttack, {"attack_near"}, {"day", "attack_near", "in_range"}},
        HubCase{"attack_far", false, false, HubState::UnderAttack, {"attack_far"}, {"attack_far", "out_of_range"}},
        HubCase{"invasion_near", true, true, HubState::Invasion, {"invasion_near"},
                {"day", "invasion_near", "in_range"}},
        HubCase{"invasion_far", false, true, HubState::Invasion, {"invasion_far"}, {"invasion_far", "out_of_range"}},
        HubCase{"destroyed_near", true, false, HubState::Destroyed, {"destroyed"}, {"night", "in_range"}},
        HubCase{"unknown_state_plays_nothing", true, true, static_cast<HubState>(9), {}, {"day", "in_range"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Both invasion players loop, so one that is not stopped on a change of range would sound on top
// of the other. The hub goes near, far and near again to check the swap in both directions.
TEST_F(HubFeedbacks, AnInvasionHubThatChangesRangeSwapsItsLoops) {
  hub->SetInRangeVisual(true, true, HubState::Invasion);
  hub->SetInRangeVisual(false, true, HubState::Invasion);
  EXPECT_FALSE(hub->_inRangeInvasionFeedback->IsPlaying());
  EXPECT_TRUE(hub->_outOfRangeInvasionFeedback->IsPlaying());
  hub->SetInRangeVisual(true, true, HubState::Invasion);
  EXPECT_TRUE(hub->_inRangeInvasionFeedback->IsPlaying());
  EXPECT_FALSE(hub->_outOfRangeInvasionFeedback->IsPlaying());
}

TEST_F(HubFeedbacks, TheIdleLoopRunsUntilStopped) {
  hub->SetLoopFeedback(true);
  engine->RunFor(10.0);
  EXPECT_TRUE(hub->_idleLoopFeedback->IsPlaying());
  hub->SetLoopFeedback(false);
  EXPECT_FALSE(hub->_idleLoopFeedback->IsPlaying());
}

TEST_F(HubFeedbacks, UnsetFeedbacksAreSkipped) {
  // None of this controller's players are set. Each state is sent through both calls, and a
  // missing player must be passed over without an error in the log.
  auto bare = engine::GameObject::Create("Bare")->AddComponent<game::HubFeedbackController>();
  bare->SetLoopFeedback(true);
  for (HubState state : {HubState::Normal, HubState::UnderAttack, HubState::Invasion, HubState::Destroyed}) {
    bare->SetStateVisual(true, state);
    bare->SetInRangeVisual(false, false, state);
  }
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(HubFeedbacks, TheMapHubPlaysItsLoopWhenEnabledAndItsStateAndRangeEffects) {
  auto object = engine::GameObject::Create("Place");
  // The object stays inactive while its components are added and linked. The loop starts on
  // enabling, so the controller and its players have to be in place before SetActive(true).
  object->SetActive(false);
  auto feature = object->AddComponent<maptiles::Feature>();
  feature->name = "Fountain";
  feature->coordinates = {46.05, 14.506, 0, 0};
  auto mapHub = object->AddComponent<game::Hub>();
  auto effects = object->AddComponent<game::HubFeedbackController>();
  // The map hub's controller borrows the fixture's players, so Played can also read what this
  // second controller starts. The players not borrowed stay unset and are skipped.
  effects->_idleLoopFeedback = hub->_idleLoopFeedback;
  effects->_outOfRangeAttackFeedback = hub->_outOfRangeAttackFeedback;
  effects->_highlightFeedbackDay = hub->_highlightFeedbackDay;
  effects->_inRangeFeedback = hub->_inRangeFeedback;
  mapHub->_feedbackController = effects;
  object->SetActive(true);
  mapHub->Init({});
  EXPECT_EQ(Played(), Names{"loop"});

  mapHub->SetHubState(HubState::UnderAttack, {}, std::nullopt);
  // The hub has not been told that it is in range, so the far attack effect plays. The extra
  // parentheses are needed because the preprocessor would otherwise split the macro's arguments at
  // the comma inside the braces.
  EXPECT_EQ(Played(), (Names{"loop", "attack_far"}));
  mapHub->SetInRangeVisual(true);
  EXPECT_TRUE(hub->_inRangeFeedback->IsPlaying());
  EXPECT_TRUE(hub->_highlightFeedbackDay->IsPlaying()) << "without the map's day and night it is day";
}

// --- Spaceship ---------------------------------------------------------------------------------

class ShipFeedbacks : public FeedbackTest {
 protected:
  // Only the highlight and the idle sound are loops. Effects and sounds are separate players here,
  // which lets the tests tell apart the calls that treat them differently.
  void SetUp() override {
    FeedbackTest::SetUp();
    ship = engine::GameObject::Create("Ship")->AddComponent<game::SpaceshipFeedBackController>();
    ship->_playHighlightFeedBack = Player("highlight", true);
    ship->_playSpawnFeedback = Player("spawn");
    ship->_playDespawnFeedback = Player("despawn");
    ship->_idleSound = Player("idle_sound", true);
    ship->_spawnSound = Player("spawn_sound");
    ship->_despawnSound = Player("despawn_sound");
  }
  Names Played() const {
    return Playing({ship->_playHighlightFeedBack, ship->_playSpawnFeedback, ship->_playDespawnFeedback,
                    ship->_idleSound, ship->_spawnSound, ship->_despawnSound});
  }
  engine::Ref<game::SpaceshipFeedBackController> ship;
};

// The wait of five seconds counts from the highlight request and not from the end of the landing.
// The checks fall at 1.0 + 3.9 = 4.9 seconds, still dark, and at 5.1 seconds, lit.
TEST_F(ShipFeedbacks, AShipInRangeWhileLandingLightsUpFiveSecondsLaterEvenIfItLandedEarlier) {
  ship->IsSpawning = true;
  ship->SetHighlightFeedback(true);
  engine->RunFor(1.0);
  ship->IsSpawning = false;  // the landing ends
  engine->RunFor(3.9);
  EXPECT_FALSE(ship->_playHighlightFeedBack->IsPlaying());
  engine->RunFor(0.2);
  EXPECT_TRUE(ship->_playHighlightFeedBack->IsPlaying());
}

TEST_F(ShipFeedbacks, AnIdleShipLightsUpAndGoesDarkAtOnce) {
  ship->SetHighlightFeedback(true);
  EXPECT_TRUE(ship->_playHighlightFeedBack->IsPlaying());
  ship->SetHighlightFeedback(false);
  EXPECT_FALSE(ship->_playHighlightFeedBack->IsPlaying());
}

TEST_F(ShipFeedbacks, LeavingTheRangeWhileTheHighlightWaitsKeepsItDark) {
  ship->IsSpawning = true;
  ship->SetHighlightFeedback(true);
  engine->RunFor(1.0);
  ship->IsSpawning = false;
  ship->SetHighlightFeedback(false);
  // Runs to 7 seconds after the first request, well past the 5 at which the waiting highlight
  // would have come on.
  engine->RunFor(6.0);
  EXPECT_FALSE(ship->_playHighlightFeedBack->IsPlaying()) << "the later news wins";
}

// While the loading scene is up, the spawn and despawn sounds are dropped and not postponed: after
// unloading only the idle sound joins the list. The spawn effect is not a sound and plays
// regardless. A fresh PlaySpawnSound after loading is heard again.
TEST_F(ShipFeedbacks, SpawnAndDespawnSoundsStaySilentWhileLoadingAndTheIdleSoundWaitsForIt) {
  SetLoading(true);
  ship->PlaySpawnSound();
  ship->PlayDespawnSound();
  ship->PlaySpawnFeedback();
  ship->PlayIdleSound(true);
  // Gives the idle sound several frames in which it could wrongly start while the scene is still
  // loaded.
  Frames(3);
  EXPECT_EQ(Played(), Names{"spawn"});
  SetLoading(false);
  Frames(1);
  EXPECT_EQ(Played(), (Names{"spawn", "idle_sound"}));
  ship->PlaySpawnSound();
  EXPECT_TRUE(ship->_spawnSound->IsPlaying());
  ship->PlayIdleSound(false);
  EXPECT_FALSE(ship->_idleSound->IsPlaying());
}

// The stop arrives before the sound has started, so it must cancel the pending start as well.
// Otherwise the idle sound would begin once loading ends, with nobody left to stop it.
TEST_F(ShipFeedbacks, StoppingTheIdleSoundWhileItWaitsForLoadingKeepsItSilent) {
  SetLoading(true);
  ship->PlayIdleSound(true);
  ship->PlayIdleSound(false);
  SetLoading(false);
  Frames(2);
  EXPECT_FALSE(ship->_idleSound->IsPlaying());
}

TEST_F(ShipFeedbacks, StopAllStopsTheEffectsNotTheSounds) {
  ship->SetHighlightFeedback(true);
  ship->PlaySpawnFeedback();
  ship->PlayDespawnFeedback();
  ship->PlaySpawnSound();
  ship->PlayIdleSound(true);
  // The idle sound may start in a later frame than its request, so one frame passes before the
  // stop is tested.
  Frames(1);
  ship->StopAllFeedbacks();
  EXPECT_EQ(Played(), (Names{"idle_sound", "spawn_sound"}));
}

// --- Beam, web ---------------------------------------------------------------------------------

TEST_F(FeedbackTest, TheBeamsFiringSoundStartsOnceAndStopsOnlyWhenPlaying) {
  auto beam = engine::GameObject::Create("Beam")->AddComponent<game::ChargeableFeedBackController>();
  beam->_audio = Player("beam", true);
  beam->PlayShootSoundFeedBack(true);
  // Moves the position away from 0, so that a restart by the second call would show as a jump
  // back.
  engine->RunFor(0.5);
  const double into = beam->_audio->position();
  beam->PlayShootSoundFeedBack(true);  // reported again: the sound goes on, not from the start
  EXPECT_DOUBLE_EQ(beam->_audio->position(), into);
  beam->PlayShootSoundFeedBack(false);
  EXPECT_FALSE(beam->_audio->IsPlaying());
  // The sound is already stopped here. Neither a pause nor another stop request may move it out of
  // the Stopped state.
  beam->_audio->Pause();
  beam->PlayShootSoundFeedBack(false);
  EXPECT_EQ(beam->_audio->state(), audio::PlayState::Stopped);

  beam->IdleFeedBack = Player("idle");
  beam->ReloadEndFeedBack(Player("reload_end"));
  beam->PlayIdleFeedBack();
  beam->PlayReloadEndFeedBack();
  EXPECT_EQ(Playing({beam->IdleFeedBack, beam->ReloadEndFeedBack()}), (Names{"idle", "reload_end"}));
  beam->StopAllFeedBacks();
  EXPECT_EQ(Playing({beam->IdleFeedBack, beam->ReloadEndFeedBack()}), Names{"idle"}) << "the idle feedback is not a gun's";
}

// The first three calls come before any player is set and must simply do nothing. Once both
// players exist, a break must start its own player and leave the capture player silent.
TEST_F(FeedbackTest, TheWebPlaysCaptureOrBreakAndAControllerWithoutPlayersDoesNothing) {
  auto web = engine::GameObject::Create("Web")->AddComponent<game::WebFeedBackController>();
  web->PlayCaptureFeedBack();
  web->PlayBreakFeedBack();
  web->PlayOnHitFeedBack();
  web->_onCaptureFeedBack = Player("capture");
  web->_onBreakFeedBack = Player("break");
  web->PlayBreakFeedBack();
  EXPECT_EQ(Playing({web->_onCaptureFeedBack, web->_onBreakFeedBack}), Names{"break"});
}

// --- The weapons and the shield play them ----------------------------------------------------

TEST_F(FeedbackTest, TheShieldPlaysRaiseLowerBlockAndBreak) {
  auto object = engine::GameObject::Create("Shield");
  auto shield = object->AddComponent<game::BaseShield>();
  auto item = std::make_shared<game::ShieldItem>();
  item->BasicDamageType = game::BasicDamageType::Physical;
  item->MaxDurability = 10.0f;
  // Half of each physical hit of 10 is absorbed and taken from the durability, so the 10 set below
  // lasts exactly two hits: 10, 5, 0.
  item->MitigationValues = {{game::BasicDamageType::Physical, 0.5f}};
  shield->Stats(item);
  shield->SetShieldDurability(10.0f);
  auto feedback = object->AddComponent<game::ShieldFeedBackController>();
  feedback->ActivateShieldFeedback(Player("raise"));
  feedback->DeactivateShieldFeedback(Player("lower"));
  feedback->OnBlockFeedBack(Player("block"));
  feedback->OnBreakFeedBack(Player("break"));
  shield->FeedBackController(feedback);
  // Reads the players and then stops them all, so each check sees only what was started since the
  // previous one. Calling it twice in a row would give an empty list the second time.
  const auto played = [&] {
    auto names = Playing({feedback->ActivateShieldFeedback(), feedback->DeactivateShieldFeedback(),
                          feedback->OnBlockFeedBack(), feedback->OnBreakFeedBack()});
    for (const auto& p : {feedback->ActivateShieldFeedback(), feedback->DeactivateShieldFeedback(),
                          feedback->OnBlockFeedBack(), feedback->OnBreakFeedBack()})
      p->Stop();
    return names;
  };
  shield->ActivateBlock();
  EXPECT_EQ(played(), Names{"raise"});
  shield->CalculateMitigatedDamage(10.0f);  // 5 of 10 absorbed
  EXPECT_EQ(played(), Names{"block"});
  shield->CalculateMitigatedDamage(10.0f);  // the last 5: broken
  // The breaking hit plays the break feedback in place of the block feedback. Lowering the shield
  // afterwards still plays its own.
  EXPECT_EQ(played(), Names{"break"});
  shield->DisableBlock();
  EXPECT_EQ(played(), Names{"lower"});
}

TEST_F(FeedbackTest, TheMeleeSwingPlaysTheShootFeedback) {
  auto knife = engine::GameObject::Create("Knife")->AddComponent<game::MeleeWeapon>();
  auto item = std::make_shared<game::MeleeItem>();
  item->SwingTime = 0.5f;
  knife->SetStats(item);
  knife->_feedbackController = knife->gameObject().AddComponent<game::WeaponFeelBackController>();
  knife->_feedbackController->ShootFeedBack(Player("swing"));
  // No frame runs between this call and the check, so the swing has to start its feedback within
  // Use itself.
  knife->Use();
  EXPECT_TRUE(knife->_feedbackController->ShootFeedBack()->IsPlaying());
}

// Puts a charging gun and its feedback controller on one camera object. The tests count how often
// a clip was started, because a player that is on looks the same whether it was started once or in
// every frame.
class BeamFeedbacks : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    auto holder = engine::GameObject::Create("MainCamera");
    holder->SetTag("MainCamera");
    gun = holder->AddComponent<game::ChargeableGun>();
    auto item = std::make_shared<game::ChargeableItem>();
    item->WeaponRange = 10.0f;
    // The rates are per second. Half a second of firing costs 40 * 0.5 = 20 of a full 100, and an
    // empty gun would need 100 / 20 = 5 seconds to fill.
    item->DepleteRate = 40.0f;
    item->RechargeRate = 20.0f;
    item->ReadyCharge = 50.0f;
    item->MaxCharge = 100.0f;
    gun->SetHolder(holder);
    gun->SetStats(item);
    feedback = holder->AddComponent<game::ChargeableFeedBackController>();
    feedback->ShootFeedBack(Player("shoot"));
    feedback->ReloadStartFeedBack(Player("reload_start"));
    feedback->ReloadEndFeedBack(Player("reload_end"));
    feedback->IdleFeedBack = Player("idle");
    feedback->_audio = Player("beam_sound", true);
    // The controller has all its players before the gun gets it, and no frame has run with the gun
    // yet, so the first reload_start is already counted.
    gun->_feedBackController = feedback;
  }
  // How often the player of that clip was started, from the audio layer's log.
  int Starts(const std::string& clip) const { return log.Count("[Audio] Sfx: plays \"" + clip + "\" at volume 1"); }

  engine::Ref<game::ChargeableGun> gun;
  engine::Ref<game::ChargeableFeedBackController> feedback;
};

TEST_F(BeamFeedbacks, TheBeamPlaysItsFeedbacksOnceAtEachChangeNotEveryFrame) {
  // Waits for the full charge, which takes the gun through the ready charge of 50 on the way. The
  // limit of 20 seconds is far above the 5 that filling from empty takes.
  ASSERT_TRUE(engine->RunUntil([&] { return gun->CurrentChargeValue() >= 100.0f; }, 20.0));
  EXPECT_EQ(Starts("reload_start"), 1) << "below the ready charge, once";
  EXPECT_EQ(Starts("reload_end"), 1) << "once the ready charge is crossed";
  EXPECT_EQ(Starts("idle"), 1);

  gun->Use(true);
  engine->RunFor(0.5);
  EXPECT_EQ(Starts("shoot"), 1) << "once as the beam came on";
  EXPECT_EQ(Starts("beam_sound"), 1);
  EXPECT_TRUE(feedback->_audio->IsPlaying());

  // The counts run on from the start of the test, so a 2 below means one more start. At 80 the
  // charge is still above the ready charge of 50: the gun goes straight to reload_end and idle,
  // and reload_start stays at 1.
  gun->Use(false);
  Frames(2);
  EXPECT_FALSE(feedback->_audio->IsPlaying());
  EXPECT_EQ(Starts("reload_end"), 2) << "80 of 100 left: ready";
  EXPECT_EQ(Starts("idle"), 2);
  EXPECT_EQ(Starts("reload_start"), 1);
}

// --- Button sound ------------------------------------------------------------------------------

TEST_F(FeedbackTest, AButtonWithASoundAttacherClicksWhileEnabled) {
  // Called for its effect only: the manager has to exist and have had its first frame before the
  // button is clicked.
  game::SoundManager::Instance();
  Frames(1);  // the sound manager starts
  auto object = engine::GameObject::Create("Button");
  auto button = object->AddComponent<ui::Button>();
  auto attacher = object->AddComponent<game::SoundAttacher>();
  auto clicks = [] {
    // Counts the click players still sounding on the effects track, not the clicks made so far, so
    // the number falls back once a click has ended.
    int n = 0;
    for (const auto& p : audio::SoundTrackManager::Current().PlayingOn(audio::Track::Sfx))
      n += p->clip().name == "Sfx/UI/ButtonClick" ? 1 : 0;
    return n;
  };
  button->onClick.Invoke();
  EXPECT_EQ(clicks(), 1);
  // Lets the first click finish. If it were still playing, the check after the second click would
  // find 1 even though the disabled attacher stayed silent.
  engine->RunFor(1.0);
  attacher->SetEnabled(false);
  button->onClick.Invoke();
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);

  // An attacher on an object without a button ends up with no button assigned. It is created after
  // the error count is read, so its own log lines do not enter that check.
  auto lone = engine::GameObject::Create("NoButton")->AddComponent<game::SoundAttacher>();
  EXPECT_FALSE(lone->_assignedButton);
}

}  // namespace
