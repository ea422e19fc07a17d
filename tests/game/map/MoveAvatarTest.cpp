// The avatar: to each fix, walking on the spot while steps come in, and the walk and idle news.
#include <gtest/gtest.h>

#include "Scripts/Core/Data/Player/FitnessData.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Map/MoveAvatar.h"
#include "Scripts/Map/PlayerAnimation.h"
#include "device/Device.h"
#include "device/LocationService.h"
#include "device/PermissionNames.h"
#include "helpers/EngineTest.h"

namespace {

using game::AvatarAnimationState;

// Follows a position fix from the simulated phone through the location manager and the map to the
// avatar, which walks to it and announces Walk and Idle. The animation component listens to that
// news and sets the animator's moving flag. Steps arrive separately as a fitness event and animate
// the figure without moving it; a fix takes precedence over them. The preparation stands the
// avatar at a first fix and then empties the recorded states, so each test sees only its own news.
class MoveAvatarTest : public EngineTest {
 protected:
  // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow, so the
  // preparation is done here.
  void SetUp() override {
    BootEmpty();
    auto mapObject = engine::GameObject::Create("Map");
    auto location = mapObject->AddComponent<maptiles::LocationManager>();
    map = mapObject->AddComponent<maptiles::Map>();
    map->locationManager = location;
    auto player = engine::GameObject::Create("Avatar");
    player->SetTag("Player");
    avatar = player->AddComponent<game::MoveAvatar>();
    avatar->_goMap = map;
    avatar->_avatarFigure = player;
    animator = player->AddComponent<anim::Animator>();
    ASSERT_TRUE(animator->LoadController("Animations/Avatar"));
    animation = player->AddComponent<game::PlayerAnimation>();
    animation->_animator = animator;
    animation->_playerMovement = avatar;
    // The component was added before its animator and movement were set. Switching it off and on
    // runs its enabling again with both in place.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    avatar->OnAnimationStateChanged.Connect([this](AvatarAnimationState s) { states.push_back(s); });
    // This first fix becomes the origin of the map; the distances in the tests are measured from
    // it.
    Stand(46.05, 14.505);
    Frames(3);
    states.clear();
  }
  // The phone reports a fix at that point.
  void Stand(double latitude, double longitude) {
    // The whole profile is replaced each time, so the location permission has to be granted anew
    // along with the point.
    device::DeviceProfile phone;
    phone.permissions[device::permission::kFineLocation].granted = true;
    phone.location.latitude = latitude;
    phone.location.longitude = longitude;
    device::Device::Configure(phone);
    device::LocationService::Start();
  }
  // The data is left empty because the event itself is what counts as a step.
  void Steps() { game::DataEvents::OnFitnessDataChangedInvoke(game::FitnessData{}); }
  glm::vec3 Figure() const { return avatar->gameObject().transform().position(); }

  engine::Ref<maptiles::Map> map;
  engine::Ref<game::MoveAvatar> avatar;
  engine::Ref<anim::Animator> animator;
  engine::Ref<game::PlayerAnimation> animation;
  std::vector<AvatarAnimationState> states;
};

TEST_F(MoveAvatarTest, TheFigureStandsAtTheOriginThenWalksToEachFix) {
  EXPECT_NEAR(glm::length(Figure()), 0.0f, 1e-3);
  // At this latitude a degree of longitude is about 77,200 m, so 0.0001 degrees is 7.72 m, the x
  // expected below.
  Stand(46.05, 14.5051);  // about 7.7 m east
  Frames(2);
  EXPECT_EQ(states, (std::vector<AvatarAnimationState>{AvatarAnimationState::Walk}));
  EXPECT_TRUE(animator->GetBool(game::PlayerAnimation::ANIM_MOVING));
  engine->RunFor(5);
  EXPECT_NEAR(Figure().x, 7.72f, 0.15f);
  EXPECT_EQ(states.back(), AvatarAnimationState::Idle);
  EXPECT_FALSE(animator->GetBool(game::PlayerAnimation::ANIM_MOVING));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(MoveAvatarTest, AFixAtTheFigureEndsTheMoveAtOnceWithoutAWalk) {
  Stand(46.05, 14.505 + 0.05 / 77200.0);  // 5 cm away
  Frames(2);
  // The end of the move is announced even though no Walk came before it, so listeners must accept
  // an Idle on its own.
  EXPECT_EQ(states, (std::vector<AvatarAnimationState>{AvatarAnimationState::Idle}));
}

TEST_F(MoveAvatarTest, StepsEveryHalfSecondKeepTheFigureWalkingOnTheSpot) {
  const glm::vec3 before = Figure();
  // Six steps over 3 s give a single Walk: a step during the walk prolongs it and announces
  // nothing new.
  for (int i = 0; i < 6; ++i) {
    Steps();
    engine->RunFor(0.5);
  }
  EXPECT_EQ(states, (std::vector<AvatarAnimationState>{AvatarAnimationState::Walk}));
  // The last step was 0.5 s before this wait, so Idle must come within 1.6 s of it, yet never in
  // the half-second gaps between steps.
  engine->RunFor(1.1);
  EXPECT_EQ(states, (std::vector<AvatarAnimationState>{AvatarAnimationState::Walk, AvatarAnimationState::Idle}));
  // Compared exactly, since walking on the spot must not shift the figure at all.
  EXPECT_EQ(Figure(), before);
}

TEST_F(MoveAvatarTest, AFixDuringAStepWalkCancelsItAndStartsTheWalkToTheFix) {
  Steps();
  Frames(2);
  // Twice the usual distance, about 15.4 m, so the avatar is still on its way when the states are
  // read.
  Stand(46.05, 14.5052);
  Frames(3);
  // The step walk is closed with its own Idle before the walk to the fix begins, so the news stays
  // in pairs.
  EXPECT_EQ(states, (std::vector<AvatarAnimationState>{AvatarAnimationState::Walk, AvatarAnimationState::Idle,
                                                      AvatarAnimationState::Walk}));
  EXPECT_EQ(avatar->CurrentPriority(), game::MoveAvatar::MovementPriority::GPS);
  Steps();  // ignored during a move to a fix
  EXPECT_EQ(avatar->CurrentPriority(), game::MoveAvatar::MovementPriority::GPS);
}

TEST_F(MoveAvatarTest, AFastWalkCoversTheWholeWayInOneFrame) {
  avatar->_walkSpeed = 60.0f;
  Stand(46.05, 14.5051);
  Frames(3);
  // However fast it walks, the figure must stop at the fix and not run past it.
  EXPECT_NEAR(Figure().x, 7.72f, 0.15f);
  EXPECT_EQ(states.back(), AvatarAnimationState::Idle);
}

TEST_F(MoveAvatarTest, StepsStillAnimateAfterTheMapWasHiddenAndShown) {
  // Hidden and shown with no frame in between; a walk state left over from before would make the
  // next step go unannounced.
  avatar->gameObject().SetActive(false);
  avatar->gameObject().SetActive(true);
  Steps();
  Frames(1);
  EXPECT_EQ(states, (std::vector<AvatarAnimationState>{AvatarAnimationState::Walk}));
}

TEST_F(MoveAvatarTest, AFixWhileTheMapIsHiddenIsWalkedOnceItIsShown) {
  avatar->gameObject().SetActive(false);
  Stand(46.05, 14.5051);
  Frames(2);
  EXPECT_TRUE(states.empty()) << "a hidden avatar does not walk";
  // A coroutine cannot start on an inactive object, so the fix has to be kept until the avatar is
  // shown instead of being tried and logged as a failure.
  EXPECT_FALSE(log.ContainsPart("Coroutine couldn't be started"));
  avatar->gameObject().SetActive(true);
  engine->RunFor(5);
  EXPECT_NEAR(Figure().x, 7.72f, 0.15f);
}

}  // namespace
